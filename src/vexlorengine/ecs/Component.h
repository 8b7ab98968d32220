#pragma once
/*
 * Component: the base of every behaviour in a level. A component belongs to
 * exactly one GameObject, which owns it and calls its virtual operations
 * from the object passes (see Manager.h): Initialize once all components of
 * the object exist, Awake after the level is built (Play), Update every
 * frame, the collision operations from the collision pass, ToJson/FromJson
 * for level and archetype files, Edit for the editor's inspector.
 *
 * mEnabled gates Update, EditorUpdate, PausedUpdate and Awake only;
 * Initialize, the collision operations and events still reach a disabled
 * component.
 *
 * Every component class starts its body with
 *     VEXLOR_COMPONENT(ClassName, ParentClass)
 * which declares its TypeDescriptor and overrides GetType and GetStaticType.
 * A component that listens to events also derives from korb::Listener,
 * after Component.
 */
#include "vexlorengine/ecs/TypeDescriptor.h"

#include <json/json.h>
#include <memory>

class GameObject;
class Collider;

class Component {
public:
    static const TypeDescriptor* StaticDescriptor() {
        static const TypeDescriptor sDescriptor("Component", nullptr);
        return &sDescriptor;
    }

    // The slot order below is part of the component contract: family bases
    // (Reaction, Uniform, IRenderable, Enemy, Objective, MenuButton) add
    // their own slots after OnCollisionExit.
    virtual TypeDescriptor GetType() const { return *StaticDescriptor(); }
    virtual ~Component() { EndLife(); }
    virtual void Initialize() {}
    virtual void Update() {}
    virtual void EditorUpdate() {}
    virtual void PausedUpdate() {}
    virtual void Awake() {}
    virtual void Edit() {}
    virtual void ToJson(Json::Value& value) { (void)value; }
    virtual void FromJson(Json::Value& value) { (void)value; }
    virtual const TypeDescriptor* GetStaticType() const { return StaticDescriptor(); }
    virtual void OnCollisionEnter(Collider* other) { (void)other; }
    virtual void OnCollisionStay(Collider* other) { (void)other; }
    virtual void OnCollisionExit(Collider* other) { (void)other; }

    // The class name under which the component is written in JSON.
    std::string GetTypeName() const { return GetStaticType()->ClassName(); }

    // What handles to this component watch (ComponentHandle.h); made when
    // the first handle is taken, released as destruction begins.
    const std::shared_ptr<void>& LifeToken() const {
        if (!mLife) mLife = std::make_shared<char>(0);
        return mLife;
    }
    void EndLife() { mLife.reset(); }

    GameObject* mOwner = nullptr;
    bool mAlive = true;
    bool mEnabled = true;
    // Made by another component while the level runs (a floor tile's mover,
    // say): a save writes the object as the level made it, without this.
    bool mRunTime = false;

private:
    mutable std::shared_ptr<void> mLife;
};

// Declares a component class's descriptor (named after the class, parent
// ParentClass) and its GetType/GetStaticType overrides. Put it first in the
// class body; it leaves the access at public.
#define VEXLOR_COMPONENT(ClassName, ParentClass)                                           \
public:                                                                                    \
    static const TypeDescriptor* StaticDescriptor() {                                      \
        static const TypeDescriptor sDescriptor(#ClassName, ParentClass::StaticDescriptor()); \
        return &sDescriptor;                                                               \
    }                                                                                      \
    TypeDescriptor GetType() const override { return *StaticDescriptor(); }                \
    const TypeDescriptor* GetStaticType() const override { return StaticDescriptor(); }
