/*
 * Plays one face animation at a time: events choose it in mAnimation and restart mTimer, and
 * Update advances it every frame. The animations share that one timer, so whoever switches between
 * them must set it to zero.
 */
#include "game/actors/boss/Screen.h"

#include "game/actors/ActorLookup.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/TextureComponent.h"

namespace {
const float kLaughTime = 2.0f;
const float kCycle = 9.0f;
}  // namespace

Screen::Screen() {
    korb::Listen(this, mHandlers, &Screen::OnChangeAnimationEvent);
    korb::Listen(this, mHandlers, &Screen::OnDamageEvent);
}

Screen::~Screen() {
    korb::StopListening<ChangeAnimationEvent>(this);
    korb::StopListening<DamageEvent>(this);
}

void Screen::Initialize() { mTexture = mOwner->AddComponent<TextureComponent>(); }

void Screen::Awake() { mTimer = 0.0f; }

void Screen::Show(const char* face) {
    // Set only on a change: the face is the same frame after frame.
    if (mTexture && mTexture->mTexName != face) mTexture->SetTexture(face);
}

void Screen::Cycle(float dt, float split, float hold, float period, const char* first, const char* second) {
    mTimer += dt;
    if (mTimer <= hold) {
        if (mTimer > split) {
            Show(second);
            // Jumping to hold makes the next frames skip both faces, so the second one stays up
            // until period. For idle, the timer goes from just over 4 to 5 and BossSmile lasts 4 s
            // more, a cycle of about 8 s.
            mTimer = hold;
        } else {
            Show(first);
        }
    }
    if (mTimer > period) mTimer = 0.0f;
}

void Screen::Update() {
    const float dt = FrameDt();
    switch (mAnimation) {
    case ScreenIdle:
        Cycle(dt, 4.0f, 5.0f, kCycle, "BossWink", "BossSmile");
        break;
    case ScreenDamaged:
        Cycle(dt, 2.0f, 3.0f, kCycle, "BossDamaged", "BossAngry");
        break;
    case ScreenDeath:
        Show("BossDeath");
        break;
    case ScreenLaughing:
        Show("BossLaughing");
        mTimer += dt;
        if (mTimer > kLaughTime) {
            mTimer = 0.0f;
            mAnimation = ScreenIdle;
        }
        break;
    default:
        break;
    }
}

void Screen::OnChangeAnimationEvent(const ChangeAnimationEvent& event) {
    mTimer = 0.0f;
    // A value outside the enum reaches the default case in Update and leaves the last face
    // standing.
    mAnimation = event.mAnimation;
}

void Screen::OnDamageEvent(const DamageEvent& event) {
    (void)event;
    // Another hit during the laugh starts its 2 s again.
    mTimer = 0.0f;
    mAnimation = ScreenLaughing;
}
