/*
 * Counts the game's time down and decides how a time-up ends. Initialize loads the clock, Awake
 * finds the vehicle, its manager and the text, and block events start and pause the count. Update
 * subtracts the frame time and redraws the text while time is left. At zero it sends the time-up
 * once; the same clock then runs on below zero to measure the delay before the portal or the fatal
 * damage. A finish that is not a time-up stops the timer early.
 */
#include "game/levels/minigame/MinigameTimer.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/DurvoComponent.h"
#include "game/levels/minigame/MinigameJson.h"
#include "game/levels/minigame/MinigameManager.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <imgui.h>

MinigameTimer::MinigameTimer() {
    korb::Listen(this, mHandlers, &MinigameTimer::OnMinigameFinished);
    korb::Listen(this, mHandlers, &MinigameTimer::OnDurvoBlockEvent);
}

MinigameTimer::~MinigameTimer() {
    korb::StopListening<MinigameFinished>(this);
    korb::StopListening<DurvoBlockEvent>(this);
}

void MinigameTimer::Initialize() {
    // A countdown set to zero or less starts at zero: it ends at the first
    // update instead of running below zero before the game began.
    mRemaining = std::max(mFinishTime, 0.0f);
}

void MinigameTimer::Awake() {
    mVehicle = FindObject("Durvo");
    mManager = mVehicle ? mVehicle->GetComponent<MinigameManager>() : nullptr;
    mText = mOwner->GetComponent<Text>();
    mFinished = false;
    mTimeUpSent = false;
    mRunning = false;
    mFirstUpdate = true;
}

void MinigameTimer::OnDurvoBlockEvent(const DurvoBlockEvent& event) { mRunning = !event.mBlock; }

void MinigameTimer::OnMinigameFinished(const MinigameFinished& event) {
    // The timer also listens for the event it sends itself; stopping on a time-up would skip the
    // delay and EndAfterTimeUp.
    if (event.mTimeRanOut) return;
    Stop();
}

void MinigameTimer::Update() {
    if (mFinished) return;
    if (mFirstUpdate) StartIfVehicleIsFree();
    if (mRunning) mRemaining -= FrameDt();
    if (mRemaining > 0.0f) ShowRemaining();
    if (mRemaining <= 0.0f && !mTimeUpSent) SendTimeUp();
    // With mTimeAfterEnd at 2.6, the ending comes once mRemaining drops below -2.6. Blocking the
    // vehicle after the time-up pauses this delay too, since mRunning gates the subtraction.
    if (mTimeUpSent && mRemaining < -mTimeAfterEnd) EndAfterTimeUp();
}

// Runs once and overwrites whatever a block event set since wake-up. Without a vehicle or its
// DurvoComponent the countdown stands still until an unblock event arrives.
void MinigameTimer::StartIfVehicleIsFree() {
    mFirstUpdate = false;
    DurvoComponent* vehicle = mVehicle ? mVehicle->GetComponent<DurvoComponent>() : nullptr;
    // Otherwise the countdown waits for the intro or cinematic to free the vehicle.
    mRunning = vehicle && !vehicle->mBlocked;
}

void MinigameTimer::ShowRemaining() {
    const int previousSeconds = mSeconds;
    // 75.25 s gives 1 minute, 15 seconds and 25 hundredths. The cap at 99 keeps float rounding
    // from producing a three-digit 100.
    mMinutes = static_cast<int>(std::floor(mRemaining / 60.0f));
    const float whole = std::floor(mRemaining);
    mSeconds = static_cast<int>(whole) - 60 * mMinutes;
    mHundredths = std::min(static_cast<int>((mRemaining - whole) * 100.0f), 99);
    UpdateTimerText();
    // The colour changes only when the second does: 9 turns the text red, 8 turns it white again.
    if (mRemaining <= 10.0f && mSeconds != previousSeconds && mText) {
        mText->mColor = (mSeconds % 2 == 1) ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(1.0f, 1.0f, 1.0f);
    }
}

void MinigameTimer::SendTimeUp() {
    // Set before the event goes out, so AddTime already refuses any time a listener tries to give
    // back.
    mTimeUpSent = true;
    MinigameFinished finished(true);
    EventDispatcher::Instance()->Trigger(finished);
    // mRemaining can be a little below zero here, so the fields are zeroed directly; TimerText
    // then takes its short form and gives 00:00.
    mMinutes = mSeconds = mHundredths = 0;
    UpdateTimerText();
    if (ScoreMissed()) ShowTimeUpReason();
}

// A score equal to the minimum passes. Without a manager nothing counts as missed, so the time-up
// leads to the portal.
bool MinigameTimer::ScoreMissed() const { return mManager && mManager->mScore < mManager->mMinimumScore; }

void MinigameTimer::ShowTimeUpReason() const {
    GameObject* reason = FindObject(kTimeUpTextName);
    if (Text* text = reason ? reason->GetComponent<Text>() : nullptr) text->mVisible = true;
}

void MinigameTimer::EndAfterTimeUp() {
    if (ScoreMissed()) {
        DamageEvent damage(kFatalDamage);
        EventDispatcher::Instance()->Trigger(damage);
    } else {
        CameraShowcaseEvent showcase("FinalPortal");
        EventDispatcher::Instance()->Trigger(showcase);
    }
    Stop();
}

void MinigameTimer::Stop() {
    if (mText) mText->mVisible = false;
    mEnabled = false;
    mFinished = true;
}

void MinigameTimer::AddTime(float seconds) {
    // After the time-up the game is over: time given back then would make the
    // countdown run again and delay the ending.
    if (mTimeUpSent || mFinished) return;
    mRemaining += seconds;
}

std::string MinigameTimer::TimerText() const {
    char buffer[32];
    if (mRemaining >= 10.0f) {
        std::snprintf(buffer, sizeof(buffer), "%d:%02d", mMinutes, mSeconds);
    } else {
        std::snprintf(buffer, sizeof(buffer), "%02d:%02d", mSeconds, mHundredths);
    }
    return buffer;
}

void MinigameTimer::UpdateTimerText() {
    if (mText) mText->lEnglish = TimerText();
}

void MinigameTimer::Edit() {
    // An edited time restarts the clock at once, whereas FromJson changes only mFinishTime and
    // leaves the clock to Initialize.
    if (ImGui::InputFloat("Minigame Time", &mFinishTime)) mRemaining = std::max(mFinishTime, 0.0f);
    ImGui::Separator();
    ImGui::Text("Time after ending the minigame to show up the portal");
    ImGui::InputFloat("Minigame Time End", &mTimeAfterEnd);
}

void MinigameTimer::ToJson(Json::Value& value) {
    value["mFinishTime"] = static_cast<double>(mFinishTime);
    value["mTimeAfterEnd"] = static_cast<double>(mTimeAfterEnd);
}

void MinigameTimer::FromJson(Json::Value& value) {
    ReadEnemyFloat(value, "mFinishTime", mFinishTime, "MinigameTimer");
    ReadEnemyFloat(value, "mTimeAfterEnd", mTimeAfterEnd, "MinigameTimer");
}
