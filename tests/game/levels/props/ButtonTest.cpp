/*
 * Checks that a button calls its reaction once per completed press and once per completed release,
 * whatever order or timing the contacts have. Most tests call the contact handlers directly, with
 * frames run in between to move the plate; one lets the vehicle rest on a plate and leaves the
 * contacts to the collision pass. A button is set up, woken with Awake() and only then touched.
 * The last tests cover a block that waits for two buttons and a wire that lights up.
 */
#include "PropFixture.h"

#include "game/levels/props/Button.h"
#include "game/levels/props/ButtonWire.h"
#include "game/levels/props/MovingBlockWithButton.h"
#include "vexlorengine/graphics/Material.h"

#include <algorithm>

namespace {

// One contact script for a button and what the reaction must have heard.
struct ButtonCase {
    const char* name;
    // The seconds the plate takes for its full way down or up; at 0 it is there at once and the
    // reaction follows in the same call.
    float totalTime;
    bool onePush;
    // E enter, S stay, X exit, a digit n: n tenths of a second of frames.
    const char* script;
    // The calls are counted over the whole script, so a call too many in the middle shows even if
    // the button ends in the right state.
    int activations;
    int deactivations;
    bool pressed;
};

// In "E2X6" the plate sinks for 0.2 of its 0.5 s and then turns back. It never reaches the bottom,
// so the reaction hears neither an activation nor a deactivation. A one-push button given the same
// script ignores the exit, sinks on and ends pressed with one activation.
const ButtonCase kCases[] = {
    {"instant press and release", 0.0f, false, "EX", 1, 1, false},
    {"timed press completes", 0.5f, false, "E6", 1, 0, true},
    {"timed press and release", 0.5f, false, "E6X6", 1, 1, false},
    {"release half-way through the sinking", 0.5f, false, "E2X6", 0, 0, false},
    {"contact end while up and idle", 0.5f, false, "X6X6", 0, 0, false},
    {"instant contact end while up", 0.0f, false, "XX", 0, 0, false},
    {"stay re-presses while rising", 0.5f, false, "E6X2S6", 1, 0, true},
    {"stay after an instant release", 0.0f, false, "EXS", 2, 1, true},
    {"repeated enters while down", 0.5f, false, "E6E6S6", 1, 0, true},
    {"one push stays down", 0.5f, true, "E6X6E6", 1, 0, true},
    {"one push released while sinking", 0.5f, true, "E2X6", 1, 0, true},
};

}  // namespace

class ButtonTest : public PropTest {
protected:
    // The plate starts at height 1 and is pushed down to 0.8. The new button replaces mButton, so
    // Play() and PlateY() work on the latest one. It is not yet awake: the caller does that once
    // the reaction object is as the test needs it.
    GameObject* MakeButton(float totalTime, bool onePush, const std::string& target = "Target") {
        GameObject* plate = Make("Plate", nullptr, glm::vec3(0.0f, 1.0f, 0.0f));
        AddBox(plate, kProps, glm::vec3(2.0f, 0.2f, 2.0f));
        mButton = Attach<Button>(plate, [&](Button& b) {
            b.mReactionObjectName = target;
            b.mTotalTime = totalTime;
            b.mOnePush = onePush;
            b.mPushedY = 0.8f;
        });
        return plate;
    }

    // Letters call a handler at once without running a frame, so "EX" is a press and a release in
    // the same frame.
    void Play(const char* script) {
        for (const char* c = script; *c; ++c) {
            if (*c == 'E') mButton->OnCollisionEnter(mCollider);
            if (*c == 'S') mButton->OnCollisionStay(mCollider);
            if (*c == 'X') mButton->OnCollisionExit(mCollider);
            // '6' runs 0.6 s, enough to finish a 0.5 s movement, while '2' stops it after 0.2 s,
            // on its way.
            if (*c >= '0' && *c <= '9') Run(0.1f * (*c - '0'));
        }
    }

    float PlateY() const { return mButton->mOwner->mTransform.mPosition.y; }

    Button* mButton = nullptr;
};

TEST_F(ButtonTest, ContactScriptsKeepTheReactionCallsBalanced) {
    // The vehicle is put far below the plate, so that it adds no contacts of its own to the
    // scripted ones.
    BuildDurvo(glm::vec3(0.0f, -30.0f, 0.0f));
    for (const ButtonCase& c : kCases) {
        SCOPED_TRACE(c.name);
        RecordingReaction* reaction = MakeReactionObject();
        MakeButton(c.totalTime, c.onePush);
        mButton->Awake();
        Play(c.script);
        EXPECT_EQ(reaction->mActivations, c.activations);
        EXPECT_EQ(reaction->mDeactivations, c.deactivations);
        EXPECT_EQ(mButton->mPressed, c.pressed);
        // The button switches itself off when its plate comes to rest, so an enabled one is still
        // moving.
        EXPECT_FALSE(mButton->mEnabled) << "the animation has not finished";
        // Idle buttons rest at one of their two heights.
        EXPECT_FLOAT_EQ(PlateY(), c.pressed ? 0.8f : 1.0f);
        // The button finds its reaction by name, and each case makes a new "Target". The old pair
        // has to be gone before the next case, or the calls could reach the wrong counter.
        mButton->mOwner->mAlive = false;
        reaction->mOwner->mAlive = false;
        mManager->Refresh();
    }
}

TEST_F(ButtonTest, AReversalContinuesFromTheCurrentHeight) {
    MakeReactionObject();
    MakeButton(1.0f, false);
    mButton->Awake();
    mButton->OnCollisionEnter(mCollider);
    Run(0.4f);
    const float sunk = PlateY();
    // The plate moves evenly: 0.4 of its one second covers 0.4 of the 0.2 units, which puts it at
    // 0.92.
    EXPECT_NEAR(sunk, 1.0f - 0.4f * 0.2f, 1e-3f);
    mButton->OnCollisionExit(mCollider);
    Frame();
    // One frame of rising adds 0.2 / 60, so the plate is at about 0.923. Starting again from the
    // bottom would put it at about 0.803.
    EXPECT_NEAR(PlateY(), sunk + kDt * 0.2f, 1e-3f);
    // Rising back takes as long as the sinking had taken (give or take
    // the rounding of the frame clock).
    Run(0.4f);
    EXPECT_FALSE(mButton->mEnabled);
    EXPECT_FLOAT_EQ(PlateY(), 1.0f);
}

TEST_F(ButtonTest, AOnePushButtonSwitchesItsColliderOff) {
    RecordingReaction* reaction = MakeReactionObject();
    MakeButton(0.2f, true);
    mButton->Awake();
    mButton->OnCollisionEnter(mCollider);
    Run(0.3f);
    // Without its collider the pressed plate gets no more contacts, so nothing can release it or
    // press it again.
    EXPECT_FALSE(mButton->mOwner->GetComponent<Collider>()->mEnabled);
    EXPECT_EQ(reaction->mActivations, 1);
}

TEST_F(ButtonTest, AMissingOrDestroyedReactionIsReportedOnEachTrigger) {
    MakeButton(0.0f, false, "Nowhere");
    mButton->Awake();
    testing::internal::CaptureStdout();
    mButton->OnCollisionEnter(mCollider);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ERROR: In Button: Plate reaction object not available: Nowhere"), std::string::npos);
    // A release triggers too, and is reported as well.
    testing::internal::CaptureStdout();
    mButton->OnCollisionExit(mCollider);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("reaction object not available: Nowhere"), std::string::npos);

    GameObject* plain = Make("Plain");
    MakeButton(0.0f, false, "Plain");
    mButton->Awake();
    testing::internal::CaptureStdout();
    mButton->OnCollisionEnter(mCollider);
    out = testing::internal::GetCapturedStdout();
    // The object exists this time but has no component to call, which has a message of its own.
    EXPECT_NE(out.find("reaction object does not have any reaction component: Plain"), std::string::npos);
    // This release brings the plate back up, so that the next contact counts as a new press.
    mButton->OnCollisionExit(mCollider);

    // The reaction object goes away while the level runs.
    RecordingReaction* reaction = Attach<RecordingReaction>(plain);
    // The component was added after the button's Awake() and still gets the call, so the button
    // looks for it when it triggers and not just on waking.
    mButton->OnCollisionEnter(mCollider);
    EXPECT_EQ(reaction->mActivations, 1);
    mButton->OnCollisionExit(mCollider);
    plain->mAlive = false;
    mManager->Refresh();
    testing::internal::CaptureStdout();
    // The reaction was deleted with its object, so from here only the printed text can be checked.
    // The button must find out that the object has gone and not use an old pointer.
    mButton->OnCollisionEnter(mCollider);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("reaction object not available: Plain"), std::string::npos);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
}

// The vehicle parked on a pressure plate: a solid plate it rests on (which
// sinks under it), or the trigger over a plate as the shipped buttons have
// it. The timed press completes whatever the frame rate, and the contact
// is never lost.
TEST_F(ButtonTest, AVehicleRestingOnAPlatePressesItAtEveryFrameRate) {
    for (const bool solid : {true, false}) {
        for (const float fps : {30.0f, 60.0f, 144.0f, 240.0f}) {
            SCOPED_TRACE(testing::Message() << (solid ? "solid plate, " : "trigger, ") << fps << " fps");
            RecordingReaction* reaction = MakeReactionObject();
            std::vector<GameObject*> made{reaction->mOwner};
            GameObject* plate = nullptr;
            if (solid) {
                plate = Make("Plate", nullptr, glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(6.0f, 1.0f, 6.0f));
                // No floor is made in this branch; the plate takes its place and therefore carries
                // the floor's tag.
                plate->mTag.AddTag("Floor");
                AddBox(plate, kProps, glm::vec3(1.0f));
            } else {
                made.push_back(MakeFloor());
                plate = Make("Plate", nullptr, glm::vec3(0.0f, 0.3f, 0.0f), glm::vec3(2.0f, 0.3f, 2.0f));
                Collider* trigger = AddBox(plate, kProps, glm::vec3(1.0f, 2.0f, 1.0f), glm::vec3(0.0f, 0.5f, 0.0f));
                // A ghost shape reports contacts without holding the vehicle up, so the separate
                // floor above has to carry it.
                trigger->mShapes.front()->mGhost = true;
            }
            made.push_back(plate);
            const float restY = plate->mTransform.mPosition.y;
            Button* button = Attach<Button>(plate, [restY](Button& b) {
                b.mReactionObjectName = "Target";
                b.mTotalTime = 0.5f;
                // Both plates sink by 0.05 from their own starting height, which is why restY is
                // read after the plate is placed.
                b.mPushedY = restY - 0.05f;
            });
            button->Awake();
            BuildDurvo(glm::vec3(0.0f, 0.05f, 0.0f));
            // The time is 1.5 s at every rate, 45 frames at 30 fps and 360 at 240. That is three
            // times the press, which leaves time for a lost contact to show.
            for (int i = 0; i < static_cast<int>(fps * 1.5f); ++i) FrameAt(1.0f / fps);
            EXPECT_EQ(reaction->mActivations, 1);
            EXPECT_EQ(reaction->mDeactivations, 0) << "the resting contact was lost";
            EXPECT_TRUE(button->mPressed);
            // BuildDurvo() also makes a camera and a cross. They go with the rest, so the next
            // combination does not meet a second vehicle or an old "Target".
            for (GameObject* object : {mDurvo, mCameraObject, mCross}) made.push_back(object);
            for (GameObject* object : made) object->mAlive = false;
            mManager->Refresh();
        }
    }
}

TEST_F(ButtonTest, TwoButtonsMoveABlockOnlyWhileBothAreDown) {
    GameObject* block = Make("Block", nullptr, glm::vec3(0.0f, 0.0f, 10.0f));
    MovingBlockWithButton* mover = Attach<MovingBlockWithButton>(block, [](MovingBlockWithButton& m) {
        m.mButtonAmount = 2;
        m.mFinalPos = glm::vec3(0.0f, 5.0f, 10.0f);
    });
    mover->Awake();
    Button* a = Attach<Button>(Make("A", nullptr, glm::vec3(-5.0f, 1.0f, 0.0f)),
                               [](Button& b) { b.mReactionObjectName = "Block"; });
    Button* b = Attach<Button>(Make("B", nullptr, glm::vec3(5.0f, 1.0f, 0.0f)),
                               [](Button& b) { b.mReactionObjectName = "Block"; });
    a->Awake();
    b->Awake();

    a->OnCollisionEnter(mCollider);
    Run(1.0f);
    EXPECT_FLOAT_EQ(block->mTransform.mWorldPosition.y, 0.0f) << "one button of two moved the block";
    b->OnCollisionEnter(mCollider);
    Run(1.0f);
    // One second of movement gives one unit, so the way of 5 units takes about 5 s; the runs of 6
    // s below are long enough for it in either direction.
    EXPECT_NEAR(block->mTransform.mWorldPosition.y, 1.0f, 0.05f);
    // A released twice (the second time while up) and pressed again: the
    // block moves only with both down.
    a->OnCollisionExit(mCollider);
    a->OnCollisionExit(mCollider);
    b->OnCollisionExit(mCollider);
    b->OnCollisionExit(mCollider);
    Run(6.0f);
    EXPECT_NEAR(block->mTransform.mWorldPosition.y, 0.0f, 1e-4f);
    // The number of buttons needed is a setting and must not be used up as the running count.
    EXPECT_EQ(mover->mButtonAmount, 2);
    // If the extra releases had been counted, the block would now be wrong about how many buttons
    // are down. One button must still leave it at rest, and the second must move it all the way.
    a->OnCollisionEnter(mCollider);
    Run(1.0f);
    EXPECT_NEAR(block->mTransform.mWorldPosition.y, 0.0f, 1e-4f) << "the count drifted";
    b->OnCollisionEnter(mCollider);
    Run(6.0f);
    EXPECT_NEAR(block->mTransform.mWorldPosition.y, 5.0f, 1e-4f);
}

TEST_F(ButtonTest, TheWireLightsItsPiecesWithAMaterialGreen) {
    GameObject* group = Make("Puzzle");
    GameObject* plate = Make("Plate", group);
    // The wire is not under the plate but inside a neighbouring branch of the same group, so
    // looking among the plate's own children would not find it.
    GameObject* wire = Make("Wire", Make("Cables", group));
    Material* lit = Attach<Material>(Make("Piece", wire));
    // This piece has no Material and has to be passed over without stopping the others from being
    // lit.
    Make("Bare", wire);
    ButtonWire* buttonWire = Attach<ButtonWire>(plate, [](ButtonWire& w) { w.mName = "Wire"; });
    buttonWire->OnCollisionEnter(mCollider);
    EXPECT_EQ(lit->mAmbient, glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(lit->mDiffuse, glm::vec3(0.0f, 1.0f, 0.0f));
    // A missing wire object is no harm.
    buttonWire->mName = "Missing";
    buttonWire->OnCollisionEnter(mCollider);
}
