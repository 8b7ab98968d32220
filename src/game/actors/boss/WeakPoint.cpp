/*
 * Slides the weak point between two local positions and lets a mine hurt the boss while it is out.
 * Show sets the direction and switches the collider and hints at once; Update then moves the part
 * and disables itself when the slide is over.
 */
#include "game/actors/boss/WeakPoint.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/boss/BossEase.h"
#include "game/actors/boss/FinalBoss.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/IRenderable.h"
#include "vexlorengine/physics/Collider.h"

void WeakPoint::Awake() {
    mInPosition = glm::vec3(-0.331f, -1.038f, 6.6f);
    mOutPosition = glm::vec3(3.0f, 2.15f, 6.6f);
    mShown = false;
    mEnabled = false;
    SetColliderOn(false);
}

void WeakPoint::SetColliderOn(bool on) {
    Collider* collider = mOwner->GetComponent<Collider>();
    if (!collider) return;
    collider->mEnabled = on;
    // Drops the contacts held so far, so none outlives the switched-off collider.
    if (!on) collider->ClearContacts();
}

void WeakPoint::SetModelVisible(GameObject* object, bool visible) {
    if (!object) return;
    if (IRenderable* renderable = object->GetDerivedComponent<IRenderable>()) renderable->mVisible = visible;
}

void WeakPoint::Show(bool on) {
    SetColliderOn(on);
    // Only showing happens here: when hiding, the model has to stay visible until Update has
    // finished the slide.
    if (on) SetModelVisible(mOwner, true);
    SetModelVisible(mOwner->FindChildByName("ThrowMine"), on);
    SetModelVisible(mOwner->FindChildByName("Arrow"), on);
    mShown = on;
    mClock = 0.0f;
    mEnabled = true;
}

void WeakPoint::Update() {
    mClock += FrameDt();
    const float t = mClock / kSlideTime;
    Transform& transform = mOwner->mTransform;
    transform.mPosition = mShown ? BossEase(mInPosition, mOutPosition, t) : BossEase(mOutPosition, mInPosition, t);
    transform.Update();
    if (mClock <= kSlideTime) return;
    mEnabled = false;
    if (!mShown) SetModelVisible(mOwner, false);
}

// mShown turns true as the slide begins, so a mine counts during the 3 s of sliding out as well.
void WeakPoint::OnCollisionEnter(Collider* other) {
    // Only while out: a mine still touching it as it hides costs nothing.
    if (!mShown || !other || !other->mOwner || other->mOwner->mName != "Mine") return;
    if (!mOwner->mParent) return;
    if (FinalBoss* boss = mOwner->mParent->GetComponent<FinalBoss>()) boss->LoseLife();
}
