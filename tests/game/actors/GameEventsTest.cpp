/*
 * Sends events through the shared dispatcher and checks what the recorders counted and kept;
 * payload checks that need no delivery read the event objects directly. A recorder subscribes when
 * it is built and unsubscribes when it is destroyed, so it must exist before the Trigger it should
 * see and leaves no subscription behind for the next test. Counts are read right after Trigger,
 * with no frame in between, so delivery has to be immediate.
 */
#include "EventRecorder.h"
#include "game/actors/events/GameEvents.h"

#include <gtest/gtest.h>

TEST(GameEventsTest, EachTypeReachesOnlyItsOwnSubscribersWithItsPayload) {
    EventRecorder<DamageEvent> damage;
    // This recorder gets no event of its own type. It is there to catch a dispatcher that mixes up
    // types.
    EventRecorder<IncreaseDurvoLifeEvent> heal;
    EventRecorder<SetDurvoLifeEvent> set;
    EventDispatcher::Instance()->Trigger(DamageEvent(35.0f));
    EventDispatcher::Instance()->Trigger(SetDurvoLifeEvent(50.0f));
    EXPECT_EQ(damage.mCount, 1);
    EXPECT_FLOAT_EQ(damage.mLast.mDamage, 35.0f);
    EXPECT_EQ(heal.mCount, 0) << "events with the same payload layout must not be confused";
    EXPECT_EQ(set.mCount, 1);
    EXPECT_FLOAT_EQ(set.mLast.mHealth, 50.0f);
}

// Neither the dispatcher nor the event may drop a repeat because the value did not change.
TEST(GameEventsTest, TheSameBlockValueTwiceIsDeliveredTwice) {
    EventRecorder<DurvoBlockEvent> block;
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(true));
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(true));
    EXPECT_EQ(block.mCount, 2);
    EXPECT_TRUE(block.mLast.mBlock);
}

TEST(GameEventsTest, PayloadsHoldTheirValuesInDeclarationOrder) {
    const TransformDurvoEvent transform(glm::vec3(0.0f, 0.0f, -45.0f), glm::vec3(0.0f, 0.785f, 0.0f));
    EXPECT_EQ(transform.mPosition, glm::vec3(0.0f, 0.0f, -45.0f));
    EXPECT_FLOAT_EQ(transform.mRotation.y, 0.785f);
    const MissileAttackEvent missile(glm::vec2(-42.0f, -93.0f), glm::vec2(48.0f, 3.0f), glm::vec3(1.0f));
    EXPECT_EQ(missile.mAreaMin, glm::vec2(-42.0f, -93.0f));
    EXPECT_EQ(missile.mAreaMax, glm::vec2(48.0f, 3.0f));
    const TargetBeaten target(TargetPlane, 3, glm::vec3(1.0f, 2.0f, 3.0f), glm::vec3(0.0f, 0.0f, 5.0f));
    EXPECT_EQ(target.mType, TargetPlane);
    EXPECT_EQ(target.mPoints, 3);
    // The event is built without arguments to read its default id.
    EXPECT_EQ(TargetControlEvent().mId, -1) << "the default target id addresses every target";
    const StartEndingAnimation ending("Overworld", glm::vec3(0.0f, 4.0f, 0.0f));
    EXPECT_EQ(ending.mNextLevel, "Overworld");
}

TEST(GameEventsTest, FloorEventCarriesTwentyFiveHeightsAndANegativeDurationMeansThreeSeconds) {
    std::array<float, UpdateFloorEvent::kTiles> heights{};
    // Index 24 is the last of the 25 tiles, so a list that is cut short would show here.
    heights[24] = 2.5f;
    const UpdateFloorEvent pattern(heights, -1.0f);
    EXPECT_EQ(pattern.mHeights.size(), 25u);
    EXPECT_FLOAT_EQ(pattern.mHeights[24], 2.5f);
    // A duration of -1 is replaced by 3 seconds, while the 6 below is returned unchanged.
    EXPECT_FLOAT_EQ(pattern.RiseDuration(), 3.0f);
    EXPECT_FLOAT_EQ(UpdateFloorEvent(heights, 6.0f).RiseDuration(), 6.0f);
    EXPECT_FLOAT_EQ(UpdateFloorEvent().mHeights[0], 0.0f);
}

TEST(GameEventsTest, AnEventNobodyListensToDoesNothing) {
    EXPECT_NO_FATAL_FAILURE(EventDispatcher::Instance()->Trigger(SettingsOpen()));
    EXPECT_NO_FATAL_FAILURE(EventDispatcher::Instance()->Trigger(TurretHUDUpdate()));
}
