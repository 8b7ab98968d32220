#pragma once
// A fresh level root for every test, the fake components registered, and
// the shared log emptied.
#include "FakeComponents.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/ecs/Testing.h"

#include <gtest/gtest.h>

class ObjectModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::RegisterFakes();
        ComponentRegistry::Instance()->Register<Testing>();
        mManager = ObjectManager::Instance();
        mRoot = mManager->CreateRoot();
        fake::Log().clear();
    }
    void TearDown() override { mManager->DestroyRoot(); }

    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        return mManager->CreateObject(name, parent);
    }

    ObjectManager* mManager = nullptr;
    GameObject* mRoot = nullptr;
};
