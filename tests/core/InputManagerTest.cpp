/*
 * Feeds the InputManager singleton with made-up SDL events and checks what it reports frame by
 * frame. The fixture's helpers queue key and button events, Update() reads the queue, and the
 * tests look at the result through GetKey, GetButton and the mouse fields. One Update() stands for
 * one frame, so the number of updates after a push is as much a part of a test as the events
 * themselves. The singletons outlive each test, which is why SetUp clears keys and queue first.
 * Stick and trigger scaling is tested through static functions, without the fixture.
 */
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/InputManager.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <vector>

namespace {
class InputManagerTest : public ::testing::Test {
protected:
    // Only the event subsystem is started: pushing and reading events needs no window.
    static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_Quit(); }

    void SetUp() override {
        input = InputManager::Instance();
        input->mKeys.clear();
        input->mLockMouse = false;
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // The queue is flushed before this update, so nothing left by an earlier test is applied.
        // With no events to read, the update also puts wheel and motion back to zero.
        input->Update();
    }

    void PushKey(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        // SDL copies the event into its queue, so the local may go out of scope at once.
        SDL_PushEvent(&event);
    }
    void PushMouseButton(Uint32 type, Uint8 button) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        SDL_PushEvent(&event);
    }

    InputManager* input = nullptr;
};
} // namespace

TEST_F(InputManagerTest, KeyGoesThroughPressedHeldReleasedUp) {
    PushKey(SDL_KEYDOWN, SDLK_w);
    input->Update();
    EXPECT_EQ(input->GetKey(SDLK_w), Pressed);
    PushKey(SDL_KEYDOWN, SDLK_w, 1);  // a repeat is not a second press
    input->Update();
    EXPECT_EQ(input->GetKey(SDLK_w), Held);
    // No event arrives before this update: a key stays Held until its key up comes, without
    // needing repeats.
    input->Update();
    EXPECT_EQ(input->GetKey(SDLK_w), Held);
    PushKey(SDL_KEYUP, SDLK_w);
    input->Update();
    EXPECT_EQ(input->GetKey(SDLK_w), Released);
    input->Update();
    EXPECT_EQ(input->GetKey(SDLK_w), Up);
}

// A key stroke that falls between two updates (a slow frame) still reads
// Pressed for one frame, then Released, then Up.
TEST_F(InputManagerTest, PressAndReleaseBetweenUpdatesIsStillAPress) {
    PushKey(SDL_KEYDOWN, SDLK_SPACE);
    PushKey(SDL_KEYUP, SDLK_SPACE);
    input->Update();
    EXPECT_EQ(input->GetKey(SDLK_SPACE), Pressed);
    input->Update();
    EXPECT_EQ(input->GetKey(SDLK_SPACE), Released);
    input->Update();
    EXPECT_EQ(input->GetKey(SDLK_SPACE), Up);
}

// The events of one update are applied in their order; only a release of a
// key that went down in the same update waits for the next one.
TEST_F(InputManagerTest, EventsInsideOneFrameApplyInTheirOrder) {
    struct Case {
        const char* name;
        std::vector<Uint32> events;
        std::vector<KeyState> frames;  // this frame and the three after
    };
    // Each row holds a key down, so its first frame reads Pressed. The last event decides the
    // rest: a final down goes on as Held, a final up gives Released in the second frame and Up
    // from the third.
    const Case cases[] = {
        {"down", {SDL_KEYDOWN}, {Pressed, Held, Held, Held}},
        {"down up", {SDL_KEYDOWN, SDL_KEYUP}, {Pressed, Released, Up, Up}},
        {"up down (held key tapped again)", {SDL_KEYUP, SDL_KEYDOWN}, {Pressed, Held, Held, Held}},
        {"down up down", {SDL_KEYDOWN, SDL_KEYUP, SDL_KEYDOWN}, {Pressed, Held, Held, Held}},
        {"up down up", {SDL_KEYUP, SDL_KEYDOWN, SDL_KEYUP}, {Pressed, Released, Up, Up}},
        {"down up down up", {SDL_KEYDOWN, SDL_KEYUP, SDL_KEYDOWN, SDL_KEYUP}, {Pressed, Released, Up, Up}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With no entry the key reads Up, so the rows that begin with a key up start from the same
        // state as the others.
        input->mKeys.clear();
        for (Uint32 type : c.events) PushKey(type, SDLK_w);
        for (size_t frame = 0; frame < c.frames.size(); ++frame) {
            input->Update();
            EXPECT_EQ(input->GetKey(SDLK_w), c.frames[frame]) << "frame " << frame;
        }
        // Rows ending in Held leave the key down. The key up and the first update make it
        // Released, the second makes it Up, so no row runs into the next.
        PushKey(SDL_KEYUP, SDLK_w);
        input->Update();
        input->Update();
    }
}

// The next update's own events still apply: pressed again before the
// deferred release, the key is pressed anew.
TEST_F(InputManagerTest, AStrokeInOneFrameThenAPressInTheNext) {
    PushKey(SDL_KEYDOWN, SDLK_s);
    PushKey(SDL_KEYUP, SDLK_s);
    input->Update();
    PushKey(SDL_KEYDOWN, SDLK_s);
    // The release held over from the stroke and a new key down meet in this update. Pressed,
    // rather than Held or Released, shows that the second press counts as one of its own.
    input->Update();
    EXPECT_EQ(input->GetKey(SDLK_s), Pressed);
    input->Update();
    EXPECT_EQ(input->GetKey(SDLK_s), Held);
}

TEST_F(InputManagerTest, MouseAndControllerClicksInsideOneFrameAreStillPresses) {
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    SDL_PushEvent(&button);
    button.type = SDL_CONTROLLERBUTTONUP;
    SDL_PushEvent(&button);
    // A mouse button and a controller button defer a release from the same update just as a key
    // does, so both are held to one list of states.
    const KeyState frames[] = {Pressed, Released, Up};
    for (KeyState expected : frames) {
        input->Update();
        EXPECT_EQ(input->mMouseRight, expected);
        EXPECT_EQ(input->GetButton(SDL_CONTROLLER_BUTTON_A), expected);
    }
}

TEST_F(InputManagerTest, UnseenKeyReadsUp) { EXPECT_EQ(input->GetKey(SDLK_F12), Up); }

TEST_F(InputManagerTest, MouseButtonsWheelAndMotionLastOneFrame) {
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1);  // any other button is the middle one
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -3;
    SDL_PushEvent(&wheel);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = 1;
    SDL_PushEvent(&motion);
    // The second motion replaces the first instead of adding to it: xrel 1 then 5 reads 5, not 6.
    motion.motion.xrel = 5;
    motion.motion.yrel = -2;
    SDL_PushEvent(&motion);
    input->Update();
    EXPECT_EQ(input->mMouseLeft, Pressed);
    EXPECT_EQ(input->mMouseMiddle, Pressed);
    // The field does not carry the scrolled amount: y = -3 reads 2, and a frame without a wheel
    // event reads 0.
    EXPECT_EQ(input->mMouseWheel, 2);
    EXPECT_EQ(input->mMouseMotion, glm::vec2(5.0f, -2.0f));

    input->Update();
    EXPECT_EQ(input->mMouseLeft, Held);
    EXPECT_EQ(input->mMouseWheel, 0);
    EXPECT_EQ(input->mMouseMotion, glm::vec2(0.0f, 0.0f));
}

TEST_F(InputManagerTest, QuitEventStopsTheLoop) {
    // Set to true first, so that the false below can only come from the update.
    GlobalSettings::Instance()->mRunning = true;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    input->Update();
    EXPECT_FALSE(GlobalSettings::Instance()->mRunning);
}

TEST_F(InputManagerTest, FocusEventsSetBothFlags) {
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    input->Update();
    EXPECT_FALSE(input->mFocused);
    EXPECT_FALSE(GlobalSettings::Instance()->mFocused);
    // Gained comes last, which leaves both singletons focused for the tests that follow.
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&focus);
    input->Update();
    EXPECT_TRUE(input->mFocused);
    EXPECT_TRUE(GlobalSettings::Instance()->mFocused);
}

TEST(StickAxisTest, DeadZoneAndScaling) {
    struct Case {
        int16_t raw;
        float expected;
    } cases[] = {
        {0, 0.0f},         {8191, 0.0f},   // 25% of the travel is inside the dead zone
        {-8192, 0.0f},     {13107, 0.4f},  // 40% reads about 0.4
        {32767, 1.0f},     {-32768, -1.0f},
    };
    // Past the dead zone the reading is the plain share of the travel: 13107 / 32767 is about 0.4,
    // with no stretching from the zone's edge. The tolerance also covers the uneven ends of
    // int16_t, as -32768 / 32767 is about -1.00003.
    for (const Case& c : cases) {
        EXPECT_NEAR(InputManager::NormalizeStickAxis(c.raw), c.expected, 1e-4f) << c.raw;
    }
    EXPECT_FLOAT_EQ(InputManager::NormalizeTrigger(32767), 1.0f);
    EXPECT_FLOAT_EQ(InputManager::NormalizeTrigger(0), 0.0f);
}
