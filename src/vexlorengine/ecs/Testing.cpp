/*
 * Adds one to a counter per Update, prints a line on Awake, and saves and loads the counter.
 */
#include "vexlorengine/ecs/Testing.h"

#include <iostream>

void Testing::Update() { ++testingRandParameter; }

void Testing::Awake() { std::cout << "im on awaking!!" << std::endl; }

void Testing::ToJson(Json::Value& value) { value["testingRandParameter"] = testingRandParameter; }

void Testing::FromJson(Json::Value& value) { testingRandParameter = value["testingRandParameter"].asInt(); }
