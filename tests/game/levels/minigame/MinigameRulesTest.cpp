/*
 * Checks the rules of a minigame from waking to outcome: scoring, the countdown, the two ways to
 * end and what follows. Shots raise the manager's score and counts, while the timer runs down and
 * takes extra time from some targets. Shooting the last target or running out of time triggers
 * MinigameFinished, and after a further delay comes either the portal's showcase or a deadly
 * DamageEvent. The tests listen with EventRecorder objects and count frames to check the delays.
 * Targets and timer settings must be in place before Wake(), because the manager counts its
 * targets then. Tests that loop over cases rebuild the level each time.
 */
#include "MinigameFixture.h"

#include "game/levels/minigame/MinigameUnlockKey.h"

#include <cmath>

TEST_F(MinigameTest, TargetsScoreByTypeAndTheirLabelShowsTheTypeNotTheAddedTime) {
    struct Case {
        int mType;
        bool mAddToTimer;
        float mAddTimer;
        int mPoints;
        const char* mLabel;
    };
    const Case cases[] = {
        {TargetBoard, false, 0.0f, 1, "+3\""},
        {TargetPlane, false, 0.0f, 3, "+5\""},
        {TargetBoard, true, 7.0f, 1, "+3\""},
        {TargetPlane, true, 2.0f, 3, "+5\""},
    };
    std::vector<MinigameTarget*> targets;
    for (const Case& c : cases) targets.push_back(MakeTarget(c.mType, c.mAddToTimer, c.mAddTimer));
    MakeTarget(TargetBoard);  // keeps the game from ending
    Wake();
    int score = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(i);
        Shoot(targets[i]);
        score += cases[i].mPoints;
        EXPECT_EQ(mRules->mScore, score);
        std::vector<Text*> labels = Labels();
        // No frame runs between the shots, so earlier labels are still there and their number
        // grows by one with each shot; back() is taken as the newest.
        ASSERT_EQ(labels.size(), i + 1);
        EXPECT_EQ(labels.back()->lEnglish, cases[i].mLabel);
    }
    EXPECT_EQ(mRules->mBoardsDown, 2);
    EXPECT_EQ(mRules->mPlanesDown, 2);
}

TEST_F(MinigameTest, AHitTargetScoresOnceAndKillsTheBullet) {
    MinigameTarget* board = MakeTarget(TargetBoard);
    MakeTarget(TargetBoard);
    Wake();
    Collider* first = Shoot(board);
    // Shoot() calls the contact handler directly, so this hit arrives although the first one
    // switched the collider off. The target itself has to remember that it was hit.
    Shoot(board);
    EXPECT_EQ(mRules->mScore, 1) << "a second bullet in the same frame";
    EXPECT_FALSE(first->mEnabled);
    // No frame has run since the shot, so the dead bullet is only marked and its collider can
    // still be read.
    EXPECT_FALSE(first->mOwner->mAlive);
    EXPECT_FALSE(board->mCollider->mEnabled);
    EXPECT_EQ(board->mOwner->GetComponent<ModelRenderer>()->mOutlineColor, glm::vec3(0.0f, 1.0f, 0.0f));
}

TEST_F(MinigameTest, TheTimerTextShowsMinutesAboveTenSecondsAndHundredthsBelow) {
    struct Case {
        float mRemaining;
        const char* mText;
    };
    // From ten seconds up the fraction is dropped, so 75.25 s reads as one minute and 15 seconds.
    // Below ten the text changes to seconds and hundredths, so 9.5 s reads "09:50" and not nine
    // minutes.
    const Case cases[] = {{75.25f, "1:15"}, {10.5f, "0:10"}, {9.5f, "09:50"}, {0.0f, "00:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mRemaining);
        mTimer->mFinishTime = c.mRemaining;
        mTimer->Initialize();
        Wake();
        // Paused by a block, so the frame shows the remaining time as set.
        EventDispatcher::Instance()->Trigger(DurvoBlockEvent(true));
        mTimer->mFirstUpdate = false;
        mTimer->Update();
        EXPECT_EQ(mTimerText->lEnglish, c.mText);
    }
}

TEST_F(MinigameTest, TheLastTenSecondsBlinkRedOnOddSeconds) {
    mTimer->mFinishTime = 11.0f;
    mTimer->Initialize();
    Wake();
    // The colour follows the whole second. Just under 8.9 the clock is inside second 8, which is
    // even and white; just under 7.9 it is inside second 7, which is odd and red. Stopping near
    // the start of a second leaves room for a frame's rounding.
    FramesUntil(200, [&] { return mTimer->mRemaining < 8.9f; });
    EXPECT_EQ(mTimerText->mColor, glm::vec3(1.0f, 1.0f, 1.0f)) << "8 s left";
    FramesUntil(200, [&] { return mTimer->mRemaining < 7.9f; });
    EXPECT_EQ(mTimerText->mColor, glm::vec3(1.0f, 0.0f, 0.0f)) << "7 s left";
}

TEST_F(MinigameTest, AHitTargetGivesItsTimeToTheCountdownAboutTwoThirdsOfASecondLater) {
    MinigameTarget* board = MakeTarget(TargetBoard, true, 3.0f);
    const uint32_t id = board->mOwner->mId;
    MakeTarget(TargetBoard);
    Wake();
    // Half a second passes first, longer than the 0.2 s a target takes to grow in, so the shot
    // meets a target at full size.
    Frames(30);
    Shoot(board);
    float last = mTimer->mRemaining;
    int frames = 0;
    for (; frames < 120; ++frames) {
        Frame();
        // The countdown falls on every running frame, so the first rise marks the frame in which
        // the target's time arrives.
        if (mTimer->mRemaining > last) break;
        last = mTimer->mRemaining;
    }
    EXPECT_NEAR(frames * kDt, 0.66f, 0.05f);
    // last is from the frame before the rise. The frame that adds 3 s also takes off its own
    // length, which leaves a gain of 3 - 1/60 s.
    EXPECT_NEAR(mTimer->mRemaining - last, 3.0f - kDt, 1e-4f);
    EXPECT_FALSE(Exists(id));
}

TEST_F(MinigameTest, TheCountdownWaitsWhileTheVehicleIsBlocked) {
    // The flag is set before waking and no block event is sent, so the timer has to read the
    // vehicle's state for itself.
    mMove->mBlocked = true;
    Wake();
    Frames(30);
    EXPECT_FLOAT_EQ(mTimer->mRemaining, 60.0f) << "blocked at the start: the intro runs";
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(false));
    Frames(30);
    EXPECT_NEAR(mTimer->mRemaining, 59.5f, 1e-3f);
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(true));
    Frames(30);
    // A pause keeps the half second already spent: the clock neither runs on nor starts again from
    // 60.
    EXPECT_NEAR(mTimer->mRemaining, 59.5f, 1e-3f) << "a cinematic pauses it";
}

TEST_F(MinigameTest, ShootingEveryTargetEndsTheGameAndShowsThePortalAfterTheTimeAfterEnd) {
    EventRecorder<MinigameFinished> finished;
    EventRecorder<CameraShowcaseEvent> showcase;
    MinigameTarget* board = MakeTarget(TargetBoard);
    MinigameTarget* plane = MakeTarget(TargetPlane);
    Wake();
    // The fixture gives this delay to the timer alone, so the manager can only have got it from
    // there.
    EXPECT_FLOAT_EQ(mRules->mTimeAfterEnd, 2.0f) << "taken from the timer";
    Shoot(board);
    EXPECT_EQ(finished.mCount, 0);
    Shoot(plane);
    ASSERT_EQ(finished.mCount, 1);
    EXPECT_FALSE(finished.mLast.mTimeRanOut);
    EXPECT_FALSE(mTimerText->mVisible);
    // The timer is switched off with the win, so it can't run out later and end the game a second
    // time.
    EXPECT_FALSE(mTimer->mEnabled);
    const int frames = FramesUntil(300, [&] { return showcase.mCount > 0; });
    EXPECT_NEAR(frames * kDt, 2.0f, 2.0f * kDt);
    EXPECT_EQ(showcase.mLast.mName, "FinalPortal");
    // Another 200 frames, more than three seconds, show that the showcase is not repeated.
    Frames(200);
    EXPECT_EQ(showcase.mCount, 1);
}

TEST_F(MinigameTest, AtTimeUpTheScoreDecidesBetweenThePortalAndTheVehiclesDeath) {
    struct Case {
        int mPlanesShot;
        int mBoardsShot;
        bool mPasses;
    };
    // The minimum score is 5.
    const Case cases[] = {{1, 1, false}, {1, 2, true}, {2, 0, true}, {0, 0, false}};
    // A plane gives 3 points and a board 1. One plane and one board make 4 and miss the mark; one
    // plane and two boards make exactly 5 and pass, so the minimum itself is enough.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mPlanesShot << " planes, " << c.mBoardsShot << " boards");
        // SetUp() has already run when the test body starts, so tearing down first keeps the calls
        // paired; the framework's own TearDown() then ends the last case. The fixture's pointers
        // belong to the new level from here on.
        TearDown();
        SetUp();
        mTimer->mFinishTime = 1.0f;
        mTimer->Initialize();
        // Six targets are more than any case shoots, so the game can't end early and the clock has
        // to decide.
        std::vector<MinigameTarget*> planes{MakeTarget(TargetPlane), MakeTarget(TargetPlane), MakeTarget(TargetPlane)};
        std::vector<MinigameTarget*> boards{MakeTarget(TargetBoard), MakeTarget(TargetBoard), MakeTarget(TargetBoard)};
        EventRecorder<MinigameFinished> finished;
        EventRecorder<DamageEvent> damage;
        EventRecorder<CameraShowcaseEvent> showcase;
        // The text starts hidden, so if it is visible later the end of the game has shown it.
        Text* reason = Attach<Text>(Make("TimeUpText"), [](Text& t) { t.mVisible = false; });
        Wake();
        for (int i = 0; i < c.mPlanesShot; ++i) Shoot(planes[i]);
        for (int i = 0; i < c.mBoardsShot; ++i) Shoot(boards[i]);
        FramesUntil(120, [&] { return finished.mCount > 0; });
        ASSERT_EQ(finished.mCount, 1);
        EXPECT_TRUE(finished.mLast.mTimeRanOut);
        EXPECT_EQ(mTimerText->lEnglish, "00:00");
        EXPECT_EQ(reason->mVisible, !c.mPasses) << "the level's reason shows with a missed pass mark only";
        // 100 frames are about 1.67 s, still inside the 2 s after the end; the 30 that follow
        // bring it to about 2.17 s, just past them.
        Frames(100);
        EXPECT_EQ(damage.mCount + showcase.mCount, 0) << "before the time after end";
        Frames(30);
        EXPECT_EQ(showcase.mCount, c.mPasses ? 1 : 0);
        EXPECT_EQ(damage.mCount, c.mPasses ? 0 : 1);
        if (!c.mPasses) {
            EXPECT_FLOAT_EQ(damage.mLast.mDamage, 1000.0f);
        }
        // The longest pop takes 0.8 s of waiting, 0.2 s of growth and 0.9 s of shrinking, 1.9 s in
        // all, so after 130 frames no target may be left.
        EXPECT_TRUE(ObjectsNamed("Board").size() + ObjectsNamed("Plane").size() == 0)
            << "every standing target popped";
    }
}

TEST_F(MinigameTest, TheKeyAppearsAtTheEndFromItsScoreOn) {
    struct Case {
        int mUnlockScore;
        bool mShown;
    };
    // The plane shot below gives 3 points. A key at 3 appears, one at 4 does not, and one at 0
    // asks for no score.
    const Case cases[] = {{3, true}, {4, false}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mUnlockScore);
        TearDown();
        SetUp();
        GameObject* keyObject = Make("Key");
        auto* model = Attach<ModelRenderer>(keyObject);
        Collider* collider = AddBox(keyObject, 9, glm::vec3(1.0f));
        auto* key = Attach<MinigameUnlockKey>(keyObject, [&](MinigameUnlockKey& k) { k.mUnlockScore = c.mUnlockScore; });
        MinigameTarget* plane = MakeTarget(TargetPlane);
        // With a board still standing, shooting the plane does not end the game, so the end comes
        // from the event sent by hand below.
        MakeTarget(TargetBoard);
        Wake();
        EXPECT_FALSE(model->mVisible);
        EXPECT_FALSE(collider->mEnabled);
        Shoot(plane);
        EXPECT_FALSE(model->mVisible) << "not before the end";
        EventDispatcher::Instance()->Trigger(MinigameFinished(true));
        EXPECT_EQ(model->mVisible, c.mShown);
        EXPECT_EQ(collider->mEnabled, c.mShown);
        EXPECT_EQ(key->mManager, mRules);
    }
}

TEST_F(MinigameTest, TargetsGrowInAndPopAfterARandomWaitAtTheEnd) {
    MinigameTarget* board = MakeTarget(TargetBoard);
    board->mOwner->mTransform.mScale = glm::vec3(2.0f);
    // The world scale is brought up to date by hand, since the target takes its base scale from
    // the object on waking, before any frame has run.
    board->mOwner->mTransform.Update();
    MakeTarget(TargetBoard);
    Wake();
    EXPECT_FLOAT_EQ(board->mBaseScale, 2.0f);
    Frame();
    EXPECT_LT(board->mOwner->mTransform.mWorldScale.x, 0.5f);
    const int grow = FramesUntil(60, [&] { return board->mOwner->mTransform.mWorldScale.x >= 2.0f; });
    // The 1 is the frame run before the count began.
    EXPECT_NEAR((grow + 1) * kDt, 0.2f, 2.0f * kDt);
    Frames(5);
    EXPECT_FLOAT_EQ(board->mOwner->mTransform.mWorldScale.x, 2.0f) << "and stays there";
    EventDispatcher::Instance()->Trigger(MinigameFinished(true));
    EXPECT_FALSE(board->mCollider->mEnabled);
    const uint32_t id = board->mOwner->mId;
    float peak = 0.0f;
    const int pop = FramesUntil(200, [&] {
        // The object is deleted during the wait, so its existence is checked before its scale is
        // read; the deletion also ends the count.
        if (!Exists(id)) return true;
        peak = std::max(peak, board->mOwner->mTransform.mWorldScale.x);
        return false;
    });
    // The pop swells to one and a half times the base scale of 2.
    EXPECT_NEAR(peak, 3.0f, 0.05f);
    // A wait of 0.2 to 0.8 s, then 0.2 s of growth and 0.9 s of shrinking.
    EXPECT_GE(pop * kDt, 1.3f - 2.0f * kDt);
    EXPECT_LE(pop * kDt, 1.9f + 3.0f * kDt);
}

TEST_F(MinigameTest, WithoutTargetsOnlyTheTimeUpEndsTheGame) {
    EventRecorder<MinigameFinished> finished;
    testing::internal::CaptureStdout();
    Wake();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Warning: Couldn't find tag: (MinigameTarget)"), std::string::npos);
    // With no targets the number down equals the total, zero of zero. A report of a beaten target
    // must not turn that into a win.
    EventDispatcher::Instance()->Trigger(TargetBeaten(7, 0, glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 5.0f)));
    Frames(10);
    EXPECT_EQ(finished.mCount, 0) << "nothing to bring down";
    EXPECT_FALSE(mRules->mAllDown);
}

TEST_F(MinigameTest, TargetsLostBeforeTheirHitLeaveTheCountSoTheRestCanEndTheGame) {
    EventRecorder<MinigameFinished> finished;
    EventRecorder<MinigameHUDUpdate> counts;
    MinigameTarget* gone = MakeTarget(TargetBoard);
    MinigameTarget* off = MakeTarget(TargetPlane);
    MinigameTarget* standing = MakeTarget(TargetBoard);
    MinigameTarget* disabledAtStart = MakeTarget(TargetPlane);
    disabledAtStart->mEnabled = false;
    Wake();
    EXPECT_EQ(mRules->mBoards, 2);
    EXPECT_EQ(mRules->mPlanes, 1) << "a target switched off at the start is not counted";
    // A target can be lost by dying or by being switched off. Neither sends a hit, so the manager
    // needs frames to notice and lower its totals.
    gone->mOwner->mAlive = false;
    off->mEnabled = false;
    Frames(2);
    EXPECT_EQ(mRules->mBoards, 1);
    EXPECT_EQ(mRules->mPlanes, 0);
    EXPECT_EQ(counts.mLast.mType, TargetPlane);
    EXPECT_EQ(counts.mLast.mTotal, 0);
    // The total is down to one board, so this single hit brings down everything that is left and
    // wins the game.
    Shoot(standing);
    ASSERT_EQ(finished.mCount, 1);
    EXPECT_FALSE(finished.mLast.mTimeRanOut);

    TearDown();
    SetUp();
    MinigameTarget* only = MakeTarget(TargetBoard);
    EventRecorder<MinigameFinished> none;
    Wake();
    // The capture starts after Wake(), so the message is the one printed when the last target
    // goes.
    testing::internal::CaptureStdout();
    only->mOwner->mAlive = false;
    Frames(3);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(none.mCount, 0) << "losing every target is no win";
    EXPECT_NE(out.find("only the time-up can end it"), std::string::npos);
}

TEST_F(MinigameTest, ACountdownOfZeroOrLessEndsAtOnceAndNeverCountsUp) {
    const float times[] = {0.0f, -5.0f};
    for (float time : times) {
        SCOPED_TRACE(time);
        TearDown();
        SetUp();
        mTimer->mFinishTime = time;
        mTimer->Initialize();
        // The 4 s would lift either countdown of 0 or, in part, -5 back up. They are due about two
        // thirds of a second after the hit, inside the 60 frames below, so the check of mRemaining
        // covers their arrival.
        MinigameTarget* board = MakeTarget(TargetBoard, true, 4.0f);
        MakeTarget(TargetBoard);
        EventRecorder<MinigameFinished> finished;
        EventRecorder<DamageEvent> damage;
        Wake();
        Shoot(board);
        Frame();
        ASSERT_EQ(finished.mCount, 1);
        EXPECT_TRUE(finished.mLast.mTimeRanOut);
        EXPECT_EQ(mTimerText->lEnglish, "00:00");
        Frames(60);
        EXPECT_LE(mTimer->mRemaining, 0.0f) << "the destroyed board's time comes after the end";
        EXPECT_EQ(damage.mCount, 0) << "the time after end still runs";
        // With these 80 frames about 2.35 s have passed since the shot, more than the 2 s after
        // the end. The board's single point is below the minimum of 5, so the vehicle dies.
        Frames(80);
        EXPECT_EQ(damage.mCount, 1);
    }
}

TEST_F(MinigameTest, AMissingLabelArchetypeSkipsTheLabelWithOneLine) {
    // The archetype is taken out of the fixture's collection and the manager's, so the target
    // finds nothing to make its label from. The score must count all the same.
    mArchetypes.clear();
    mManager->mArchetypes.erase("AddTime");
    MinigameTarget* board = MakeTarget(TargetBoard);
    MakeTarget(TargetBoard);
    Wake();
    testing::internal::CaptureStdout();
    Shoot(board);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(mRules->mScore, 1);
    EXPECT_TRUE(Labels().empty());
    EXPECT_NE(out.find("AddTime"), std::string::npos);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
}

TEST_F(MinigameTest, SettingsRoundTripThroughJson) {
    MinigameTarget* target = MakeTarget(TargetPlane, true, 2.5f);
    target->mRotate = true;
    Json::Value value;
    target->ToJson(value);
    MinigameTarget copy;
    copy.FromJson(value);
    EXPECT_TRUE(copy.mRotate);
    EXPECT_EQ(copy.mTargetType, TargetPlane);
    EXPECT_TRUE(copy.AddToTimer);
    EXPECT_FLOAT_EQ(copy.AddTimer, 2.5f);

    Json::Value timer;
    mTimer->ToJson(timer);
    // The whole list of names is compared, so a running value such as the remaining time would
    // fail the test if it were saved too.
    EXPECT_EQ(timer.getMemberNames(), (std::vector<std::string>{"mFinishTime", "mTimeAfterEnd"}));
    Json::Value wrong;
    wrong["mMinimumScore"] = "many";
    testing::internal::CaptureStdout();
    mRules->FromJson(wrong);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("mMinimumScore"), std::string::npos);
    // The fixture set the 5. A text in place of a number is reported by field name and leaves that
    // value as it was.
    EXPECT_EQ(mRules->mMinimumScore, 5) << "a wrong type keeps the value";
}
