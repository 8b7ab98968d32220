/*
 * Takes one mine from sleep through flight to blast by switching its model, body state, own
 * collider and blast range together. Awake puts it to sleep and records the resting scale, which
 * must be read before the first pulse changes it. Activate makes it visible and solid to contacts,
 * and Update then pulses its scale until Explode sets mExploding. From there Update counts
 * mExplosionClock past the damage window and on to the end of the blast, where it disables the
 * component.
 */
#include "game/actors/Mine.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/DurvoCannonComponent.h"
#include "game/actors/MineEnemyDmg.h"
#include "game/actors/ParticleControl.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/ParticleSystem.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/RigidBody.h"

#include <cmath>

namespace {

// A collider switched off also drops its recorded contacts, so none outlives the switch.
void SwitchCollider(Collider* collider, bool enabled) {
    if (!collider) return;
    collider->mEnabled = enabled;
    if (!enabled) collider->ClearContacts();
}

}  // namespace

void Mine::Awake() {
    mEnabled = false;
    mExploding = true;
    SetRange(false, false);
    mBaseScale = mOwner->mTransform.mScale;
    mExplosionParticles = FindChildComponent<ParticleSystem>(mOwner, "MineExplodeParticles");
    SetOwnCollider(false);
    SetModelVisible(false);
}

void Mine::Activate() {
    mEnabled = true;
    mExploding = false;
    SetModelVisible(true);
    SetBodyState(Dynamic);
    SetOwnCollider(true);
    SetRange(false, false);
    GameObject* start = mOwner->mParent ? mOwner->mParent : mOwner;
    if (GameObject* spawn = ObjectManager::Instance()->FindByName("MineSpawnParticles", start)) {
        if (ParticleSystem* particles = spawn->GetComponent<ParticleSystem>()) particles->KillAllParticles();
    }
}

// The range is opened and armed last, after the mine's own collider is off. Resetting mRangeClosed
// and mExplosionClock lets Update time this blast from zero.
void Mine::Explode() {
    SetBodyState(Solid);
    SetModelVisible(false);
    mRangeClosed = false;
    // The pulse may have left the scale up to 0.1 off, so the blast starts from the resting size.
    mOwner->mTransform.mScale = mBaseScale;
    mOwner->mTransform.Update();
    SetOwnCollider(false);
    StartParticles(mExplosionParticles);
    // StartParticles leaves an effect that is already active alone, so this kill is what restarts
    // the burst on a later blast.
    if (mExplosionParticles) mExplosionParticles->KillAllParticles();
    SetRange(true, true);
    if (MineEnemyDmg* damage = RangeDamage()) damage->mArmed = true;
    mExploding = true;
    mExplosionClock = 0.0f;
}

void Mine::Update() {
    const float dt = FrameDt();
    mBobClock += dt;
    if (mExploding) {
        // This tests the clock before the frame's time is added, while the disarming below tests
        // it afterwards. With 0.016 s frames the clock reaches 0.064 in the fourth update, which
        // disarms the damage; the fifth closes the range. Contacts in between let MineEnemyDmg
        // clear mBlastHit on the enemies.
        if (mExplosionClock > kDamageWindow && !mRangeClosed) {
            SetRange(false, false);
            mRangeClosed = true;
        }
        mExplosionClock += dt;
        if (mExplosionClock > kExplosionTime) {
            mEnabled = false;
            mExploding = false;
            SetModelVisible(false);
            mExplosionClock = 0.0f;
        }
    } else {
        // Swings each axis by 0.1 around the resting scale, about once every 2.1 s. Working from
        // mBaseScale keeps the pulse from accumulating.
        mOwner->mTransform.mScale = mBaseScale + glm::vec3(0.1f * std::sin(3.0f * mBobClock));
        mOwner->mTransform.Update();
    }
    if (mExplosionClock > kDamageWindow) {
        if (MineEnemyDmg* damage = RangeDamage()) damage->mArmed = false;
    }
}

void Mine::OnCollisionStay(Collider* other) {
    if (!other || !other->mOwner || !other->mOwner->mTag.HasTag("MapLimit")) return;
    if (auto* cannon = FindObjectComponent<DurvoCannonComponent>("DurvoCannon")) cannon->DetonateMine();
}

void Mine::SetOwnCollider(bool enabled) { SwitchCollider(mOwner->GetComponent<Collider>(), enabled); }

void Mine::SetModelVisible(bool visible) {
    if (ModelRenderer* model = mOwner->GetComponent<ModelRenderer>()) model->mVisible = visible;
}

void Mine::SetBodyState(int state) {
    if (RigidBody* body = mOwner->GetComponent<RigidBody>()) body->SetState(state);
}

MineEnemyDmg* Mine::RangeDamage() const { return FindChildComponent<MineEnemyDmg>(mOwner, "MineRange"); }

// Sets the damage component's mEnabled only; mArmed is a separate switch, set in Explode and
// cleared in Update.
void Mine::SetRange(bool colliderOn, bool damageOn) {
    GameObject* range = mOwner->FindChildByName("MineRange");
    if (!range) return;
    if (MineEnemyDmg* damage = range->GetComponent<MineEnemyDmg>()) damage->mEnabled = damageOn;
    SwitchCollider(range->GetComponent<Collider>(), colliderOn);
}
