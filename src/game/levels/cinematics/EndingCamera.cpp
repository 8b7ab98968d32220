/*
 * Runs the ending as a chain of flags that Update reads each frame: wait, flight, credits, final
 * hold, menu. One timer serves the wait, the credits and the hold, so it is zeroed before the
 * credits and again before the hold. With the default times the ending lasts 8 + 28 + 6 = 42
 * seconds plus the flight. Credits, confetti or a path that are absent are skipped, and the
 * sequence still goes on to the menu.
 */
#include "game/levels/cinematics/EndingCamera.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/DurvoCameraTP.h"
#include "game/actors/DurvoCannonComponent.h"
#include "game/actors/DurvoComponent.h"
#include "game/actors/DurvoTurretComponent.h"
#include "game/actors/EnemyJson.h"
#include "game/actors/MineDetection.h"
#include "game/actors/ParticleControl.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/ParticleSystem.h"
#include "vexlorengine/physics/Path3D.h"

#include <imgui.h>
#include <iostream>

namespace {

// Accepts null, so callers can pass on the result of a lookup that found nothing.
void ShowModel(GameObject* object, bool visible) {
    if (!object) return;
    if (ModelRenderer* model = object->GetComponent<ModelRenderer>()) model->mVisible = visible;
}

// The object and its direct children.
void ShowWithChildren(GameObject* object, bool visible) {
    if (!object) return;
    ShowModel(object, visible);
    for (GameObject* child : object->mChildList) ShowModel(child, visible);
}

void EnableParticles(GameObject* object, bool enabled) {
    ParticleSystem* particles = object ? object->GetComponent<ParticleSystem>() : nullptr;
    if (!particles) return;
    particles->mEnabled = enabled;
    // Switching on also starts the system; switching off only clears the flag.
    if (enabled) StartParticles(particles);
}

GameObject* FindReported(const char* name) {
    GameObject* object = FindObject(name);
    if (!object) std::cout << "EndingCamera: no object " << name << " in the level" << std::endl;
    return object;
}

}  // namespace

void EndingCamera::Awake() {
    mPath = mOwner->GetComponent<Path3D>();
    mCredits = FindReported("credits");
    mTheEnd = FindReported("theend");
    mConfetti0 = FindReported("confetti_0");
    mConfetti1 = FindReported("confetti_1");
    mDurvo = FindReported("Durvo");
    // RollCredits and FlyOneFrame bring these back with the same helpers, so the credits change
    // together with their direct children and "theend" changes alone.
    ShowWithChildren(mCredits, false);
    ShowModel(mTheEnd, false);
    EnableParticles(mConfetti0, false);
    EnableParticles(mConfetti1, false);
}

// The flight, the credits and "the end" share one timer: starting again
// part way would zero it and the ending would never reach the menu.
void EndingCamera::Start() {
    if (Begun()) return;
    mStarted = true;
}

void EndingCamera::Update() {
    const float dt = FrameDt();
    // Tested first, so once the credits are over neither the wait nor the flight can run again.
    if (mFinished) {
        mTimer += dt;
        // The timer keeps growing past mEndWait; mMenuRequested holds the request to a single one.
        if (mTimer >= mEndWait && !mMenuRequested) {
            mMenuRequested = true;
            GlobalSettings::Instance()->ChangeLevel("Menu");
        }
        return;
    }
    if (mFollowingPath) {
        FlyOneFrame();
    } else if (mStarted) {
        mTimer += dt;
        if (mTimer >= mMaxTimer) StartFlight();
    }
    // Kept out of the chain above, so the frame that ends the flight already rolls the credits.
    if (mCreditsRolling) RollCredits();
}

void EndingCamera::FlyOneFrame() {
    if (DurvoCameraTP* follow = mOwner->GetComponent<DurvoCameraTP>()) follow->mEnabled = false;
    mOwner->mTransform.SetWorldRotationEuler(glm::vec3(0.0f));
    // Without a path to fly the credits follow at once.
    const int step = mPath ? mPath->FollowLoop() : -1;
    // 0 means still under way; any other result, the -1 of a missing path included, ends the
    // flight.
    if (step == 0) return;
    mFollowingPath = false;
    // Left set, mStarted would make Update add to the timer beside RollCredits, and on reaching
    // mMaxTimer the flight would start again in the middle of the credits.
    mStarted = false;
    ShowWithChildren(mCredits, true);
    mCreditsRolling = true;
    mTimer = 0.0f;
}

void EndingCamera::StartFlight() {
    if (mPath) mPath->AnchorToOwner();
    // The timer is left as it is: the flight does not read it, and FlyOneFrame zeroes it at the
    // end.
    mFollowingPath = true;
    TakeControlsAway();
    for (const char* name : {"limits_0", "limits_1", "limits_2"}) {
        if (GameObject* limit = FindObject(name)) limit->Deactivate();
    }
}

// Companions that read these components look them up through the vehicle
// and stop once they are gone.
void EndingCamera::TakeControlsAway() {
    if (!mDurvo) return;
    mDurvo->RemoveComponent<DurvoComponent>();
    mDurvo->RemoveComponent<MineDetection>();
    // The cannon is looked up under the turret and the turret under the vehicle, so a missing
    // turret ends the search.
    GameObject* turret = mDurvo->FindChildByName("DurvoTurret");
    if (!turret) return;
    turret->RemoveComponent<DurvoTurretComponent>();
    if (GameObject* cannon = turret->FindChildByName("DurvoCannon")) cannon->RemoveComponent<DurvoCannonComponent>();
}

void EndingCamera::RollCredits() {
    const float dt = FrameDt();
    if (mCredits) {
        glm::vec3 position = mCredits->mTransform.mWorldPosition;
        // At 54 units a second the default 28 seconds lift the credits by 1512 units.
        position.y += kCreditsSpeed * dt;
        mCredits->mTransform.SetWorldPosition(position);
    }
    mTimer += dt;
    if (mTimer < mMaxTimerCredits) return;
    mTimer = 0.0f;
    mFinished = true;
    mCreditsRolling = false;
    ShowModel(mTheEnd, true);
    EnableParticles(mConfetti0, true);
    EnableParticles(mConfetti1, true);
}

void EndingCamera::Edit() {
    ImGui::InputFloat("Timer", &mMaxTimer, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Timer credits", &mMaxTimerCredits, 0.0f, 0.0f, "%.3f");
}

void EndingCamera::ToJson(Json::Value& value) {
    // Only the two times offered in Edit are stored; mEndWait is neither written nor read back.
    value["mMaxTimer"] = static_cast<double>(mMaxTimer);
    value["mMaxTimerCredits"] = static_cast<double>(mMaxTimerCredits);
}

void EndingCamera::FromJson(Json::Value& value) {
    ReadEnemyFloat(value, "mMaxTimer", mMaxTimer, "EndingCamera");
    ReadEnemyFloat(value, "mMaxTimerCredits", mMaxTimerCredits, "EndingCamera");
}
