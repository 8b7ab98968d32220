/*
 * Supplies components whose only effect is a line in a log, so a test can compare the exact
 * sequence of calls with a list of strings. Recorder does the logging, the macro derives empty
 * classes from it, and RegisterFakes makes them available to loading by name.
 */
#pragma once
// Test-only component classes. They carry the names (and so the order
// positions) of real engine and game classes, so tests can check ordering
// and family lookups without the real classes' subsystems. Each records the
// operations it receives in one shared log.
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/ecs/GameObject.h"

#include <string>
#include <vector>

namespace fake {

// Lives as long as the program, so a test clears it before the calls it wants to examine.
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

class Recorder : public Component {
    VEXLOR_COMPONENT(Recorder, Component)

public:
    void Initialize() override { Record("Initialize"); }
    void Update() override { Record("Update"); }
    void EditorUpdate() override { Record("EditorUpdate"); }
    void PausedUpdate() override { Record("PausedUpdate"); }
    void Awake() override { Record("Awake"); }
    void OnCollisionEnter(Collider*) override { Record("Enter"); }
    void OnCollisionStay(Collider*) override { Record("Stay"); }
    void OnCollisionExit(Collider*) override { Record("Exit"); }
    // Leaves value untouched at 0, so the saved member stays null. This override logs nothing.
    void ToJson(Json::Value& value) override {
        if (mValue != 0) value["mValue"] = mValue;
    }
    // A null value is fine: the missing member reads as 0.
    void FromJson(Json::Value& value) override {
        mValue = value["mValue"].asInt();
        Record("FromJson");
    }

    // Gives lines such as "Initialize Camera A", with "?" while there is no owner.
    void Record(const char* operation) {
        Log().push_back(std::string(operation) + " " + GetTypeName() + " " + (mOwner ? mOwner->mName : "?"));
    }

    int mValue = 0;
};

#define FAKE_COMPONENT(Name, Parent)          \
    class Name : public Parent {               \
        VEXLOR_COMPONENT(Name, Parent)         \
    };

// Parents must come before the classes derived from them.
FAKE_COMPONENT(IRenderable, Recorder)
FAKE_COMPONENT(Uniform, Recorder)
FAKE_COMPONENT(MenuButton, Recorder)
FAKE_COMPONENT(Camera, Recorder)
FAKE_COMPONENT(ModelRenderer, IRenderable)
FAKE_COMPONENT(Text, IRenderable)
FAKE_COMPONENT(Material, Uniform)
FAKE_COMPONENT(ReturnMainMenu, MenuButton)
FAKE_COMPONENT(Collider, Recorder)
FAKE_COMPONENT(RigidBody, Recorder)

#undef FAKE_COMPONENT

inline void RegisterFakes() {
    // Recorder, IRenderable and Uniform are left out, so they serve only as parents.
    ComponentRegistry* registry = ComponentRegistry::Instance();
    registry->Register<Camera>();
    registry->Register<ModelRenderer>();
    registry->Register<Text>();
    registry->Register<Material>();
    registry->Register<MenuButton>();
    registry->Register<ReturnMainMenu>();
    registry->Register<Collider>();
    registry->Register<RigidBody>();
}

}  // namespace fake
