/*
 * Runs a vehicle's life from hit to level restart. Damage events lower mHealth; at zero, or on
 * touching a map limit, the death path restarts mDeathTimer and sends a block event, which this
 * component also listens to. Update then sees mBlocked together with mHealth at or below zero and
 * plays the death frame by frame until FinishDeath restarts the level and unblocks. mBlocked with
 * health left is a plain block, as in a cinematic, and starts no death.
 */
#include "game/actors/DurvoHealthComponent.h"

#include "game/actors/ActorLookup.h"
#include "vexlorengine/audioengine/BaseAudioEngine.h"
#include "vexlorengine/audioengine/SoundSource.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/ParticleSystem.h"
#include "vexlorengine/graphics/PostProcessing.h"
#include "vexlorengine/graphics/TexturedScreen.h"
#include "vexlorengine/graphics/TubeTV.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/RigidBody.h"

#include <algorithm>
#include <iostream>
#include <imgui.h>

DurvoHealthComponent::DurvoHealthComponent() {
    korb::Listen(this, mHandlers, &DurvoHealthComponent::OnDamageEvent);
    korb::Listen(this, mHandlers, &DurvoHealthComponent::OnIncreaseDurvoLifeEvent);
    korb::Listen(this, mHandlers, &DurvoHealthComponent::OnDurvoBlockEvent);
    korb::Listen(this, mHandlers, &DurvoHealthComponent::OnSetDurvoLifeEvent);
    korb::Listen(this, mHandlers, &DurvoHealthComponent::OnChangeTVWorldEvent);
}

DurvoHealthComponent::~DurvoHealthComponent() {
    korb::StopListening<DamageEvent>(this);
    korb::StopListening<IncreaseDurvoLifeEvent>(this);
    korb::StopListening<DurvoBlockEvent>(this);
    korb::StopListening<SetDurvoLifeEvent>(this);
    korb::StopListening<ChangeTVWorldEvent>(this);
}

void DurvoHealthComponent::Initialize() { mDeathScreen = PostProcessing::Instance()->GetTexturedScreen(); }

// Health comes from mHealthRestart, so settings must be loaded first. Starting mHitTimer here also
// means that damage in the first 250 ms is ignored.
void DurvoHealthComponent::Awake() {
    mOwnerObject = mOwner;
    mBaseScale = mOwner->mTransform.mWorldScale;
    mHealth = mHealthRestart;
    mDeathTimer.Start();
    mHitTimer.Start();
    mDeathDelay = 3000.0f;
    mInvulnerableTime = 250.0f;
    mBlocked = false;
    mBody = mOwner->GetComponent<RigidBody>();
    mDeathParticlesObject = FindObject("DurvoParticle");
    mDeathParticles = mDeathParticlesObject ? mDeathParticlesObject->GetComponent<ParticleSystem>() : nullptr;
    if (mDeathParticles) {
        mDeathParticles->mEnabled = false;
        mDeathParticles->mLoop = false;
    }
    mDeathSound = FindChildComponent<SoundSource>(mOwner, "DeathSound");
}

// Takes at most one hit per 250 ms window. From health 30, hits of 10 at 0, 100 and 260 ms leave
// 10, because the middle one is dropped.
void DurvoHealthComponent::OnDamageEvent(const DamageEvent& event) {
    // Blocked covers the whole death sequence as well as cinematics.
    if (mBlocked || !mOwner) return;
    if (!(mHitTimer.ElapsedMs() > mInvulnerableTime)) return;
    ShakeCamera();
    mHitTimer.Start();
    mHealth -= event.mDamage;
    const float dt = FrameDt();
    if (mBody) mBody->mForce.y += dt * 20000.0f;
    // Grows from the current scale. Update restores mBaseScale once 125 ms have passed, ahead of
    // the 250 ms the next hit needs, which keeps the swelling from building up.
    mOwner->mTransform.SetWorldScale(1.1f * mOwner->mTransform.mWorldScale);
    if (mHealth > 0.0f) return;
    mHealth = 0.0f;
    StartDeathEffect();
    // This timer has run since Awake; without the restart UpdateDying could find the 3000 ms
    // already over and end the death at once.
    mDeathTimer.Start();
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(true));
    if (mBody) mBody->mForce.y += dt * 100000.0f;
}

void DurvoHealthComponent::ShakeCamera() {
    std::vector<Camera*>& cameras = GraphicsManager::Instance()->mCameraList;
    if (cameras.empty()) return;
    Camera* camera = cameras.front();
    camera->mShakeDuration = 0.2f;
    camera->mShakeTime = 0.0f;
    camera->mShakeAmplitude = glm::vec2(0.02f, 0.02f);
}

// Clamped between 0 and mHealthRestart: with a limit of 100, 90 plus 20 gives 100. A negative
// amount lowers health.
void DurvoHealthComponent::OnIncreaseDurvoLifeEvent(const IncreaseDurvoLifeEvent& event) {
    mHealth = std::min(std::max(mHealth + event.mAmount, 0.0f), mHealthRestart);
}

// Taken as given, so health may exceed mHealthRestart until the next increase event clamps it.
void DurvoHealthComponent::OnSetDurvoLifeEvent(const SetDurvoLifeEvent& event) { mHealth = event.mHealth; }

void DurvoHealthComponent::OnDurvoBlockEvent(const DurvoBlockEvent& event) { mBlocked = event.mBlock; }

void DurvoHealthComponent::OnChangeTVWorldEvent(const ChangeTVWorldEvent& event) { mInTVWorld = event.mInTVWorld; }

// Applies even while blocked or within the invulnerability window. The test for positive health
// lets it act once per death, so further limit contacts do not restart the death timer.
void DurvoHealthComponent::OnCollisionEnter(Collider* other) {
    if (!other || !other->mOwner || !other->mOwner->mTag.HasTag("MapLimit") || !(mHealth > 0.0f)) return;
    mDeathTimer.Start();
    mHealth = -1.0f;
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(true));
    EventDispatcher::Instance()->Trigger(DurvoLimitDeathEvent());
    StartDeathEffect();
}

// With mDeathAnimation off only the screen effect is skipped; blocking, spinning and the restart
// still run.
void DurvoHealthComponent::StartDeathEffect() {
    if (!mDeathAnimation) return;
    PostProcessing* post = PostProcessing::Instance();
    if (mInTVWorld) {
        post->SetEffect(TubeTVEffect);
        if (TubeTV* tube = post->GetTubeTV()) tube->ScreenType = 1;
    } else {
        post->SetEffect(DeathScreen);
    }
}

void DurvoHealthComponent::Update() {
    DebugKeys();
    if (mBlocked) {
        if (mHealth <= 0.0f) UpdateDying();
        return;
    }
    if (mHitTimer.ElapsedMs() > mInvulnerableTime / 2.0f && mOwner->mTransform.mWorldScale.x > mBaseScale.x) {
        mOwner->mTransform.SetWorldScale(mBaseScale);
    }
}

namespace {

bool EitherDown(InputManager* input, int left, int right) {
    const KeyState a = input->GetKey(left);
    const KeyState b = input->GetKey(right);
    return a == Held || a == Pressed || b == Held || b == Pressed;
}

}  // namespace

// The debug keys sit beside W/A/S/D: like the engine's hot keys they need
// Ctrl and Shift held, so a player's Z, X and C do nothing.
bool DurvoHealthComponent::DebugChordHeld() {
    InputManager* input = InputManager::Instance();
    return EitherDown(input, SDLK_LCTRL, SDLK_RCTRL) && EitherDown(input, SDLK_LSHIFT, SDLK_RSHIFT);
}

void DurvoHealthComponent::DebugKeys() {
    if (!DebugChordHeld()) return;
    InputManager* input = InputManager::Instance();
    EventDispatcher* dispatcher = EventDispatcher::Instance();
    // Held fires on every frame, but the hit window limits the loss to 10 per 250 ms or so.
    if (input->GetKey(SDLK_z) == Held) {
        dispatcher->Trigger(DamageEvent(10.0f));
        std::cout << mHealth << " DurvoHealthComponent " << std::endl;
    }
    if (input->GetKey(SDLK_x) == Held) dispatcher->Trigger(DurvoBlockEvent(true));
    if (input->GetKey(SDLK_c) == Held) dispatcher->Trigger(DurvoBlockEvent(false));
}

void DurvoHealthComponent::UpdateDying() {
    if (mDeathTimer.ElapsedMs() >= mDeathDelay) {
        FinishDeath();
        return;
    }
    // The flag makes the sound play once; without it the sound would be started anew on each frame
    // of the death.
    if (mDeathSound && mDeathSoundArmed) {
        mDeathSound->PlaySound();
        mDeathSoundArmed = false;
    }
    BaseAudioEngine::Instance()->StopLevelMusic();
    BurnAndSpin();
    // Reaches just under 0.5, since the death ends at 3000 ms and the divisor is 6000.
    if (mDeathScreen) mDeathScreen->Timer = mDeathTimer.ElapsedMs() / 6000.0f;
}

// Effect and screen type live in the post-processing singleton, so they are reset here by hand.
// The unblock event goes last; it keeps Update from entering UpdateDying again and lets
// DurvoComponent read input.
void DurvoHealthComponent::FinishDeath() {
    PostProcessing* post = PostProcessing::Instance();
    if (mInTVWorld) {
        if (TubeTV* tube = post->GetTubeTV()) tube->ScreenType = 0;
    }
    post->SetEffect(NoEffect);
    GlobalSettings::Instance()->RestartLevel();
    EventDispatcher::Instance()->Trigger(DurvoDeathEvent());
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(false));
}

void DurvoHealthComponent::BurnAndSpin() {
    Transform& transform = mOwner->mTransform;
    if (mDeathParticlesObject && mDeathParticles) {
        mDeathParticlesObject->mTransform.SetWorldPosition(transform.mWorldPosition);
        mDeathParticles->mEnabled = true;
        mDeathParticles->mLoop = true;
    }
    // Fixed steps per frame, as the death spin always was.
    transform.RotateWorldAxis(0.1f, glm::vec3(0.0f, 1.0f, 0.0f));
    transform.RotateWorldAxis(0.1f, transform.mRight);
}

void DurvoHealthComponent::ToJson(Json::Value& value) {
    value["mHealthRestart"] = mHealthRestart;
    value["mDeathAnimation"] = mDeathAnimation;
}

// Changes the healing limit at once but mHealth only at the next Awake. A missing mHealthRestart
// reads as 0, and a missing mDeathAnimation as false although its default is true.
void DurvoHealthComponent::FromJson(Json::Value& value) {
    mHealthRestart = value["mHealthRestart"].asFloat();
    mDeathAnimation = value["mDeathAnimation"].asBool();
}

void DurvoHealthComponent::Edit() {
    ImGui::InputFloat("Health", &mHealthRestart, 0.0f, 0.0f, "%.3f");
    ImGui::Checkbox("Death Animation", &mDeathAnimation);
}
