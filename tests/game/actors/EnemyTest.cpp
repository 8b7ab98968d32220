/*
 * Tests what enemies share through a subclass that adds nothing, then hazards and shields through
 * direct contact calls, and last the enemies of a real level file. Dying only clears a flag at
 * first; the object leaves the world in the next frame. For that reason the tests read mAlive
 * straight after a call, but run a frame before they search by name.
 */
#include "EnemyFixture.h"
#include "EventRecorder.h"
#include "game/actors/DamagingObject.h"
#include "game/actors/Enemy.h"
#include "game/actors/EnemyDeathEvent.h"
#include "game/actors/FlyingTurret.h"
#include "game/actors/Kamikaze.h"
#include "game/actors/Mine.h"
#include "game/actors/Shield.h"
#include "game/actors/Turret.h"
#include "game/actors/TurretBody.h"
#include "game/actors/events/GameEvents.h"
#include "game/levels/Reaction.h"
#include "vexlorengine/ecs/ObjectPool.h"

#include <fstream>

namespace {

// Adds no behaviour, so whatever the tests see comes from Enemy itself.
class ProbeEnemy : public Enemy {
    VEXLOR_COMPONENT(ProbeEnemy, Enemy)
};

// Counts its calls, so a test can tell one activation from two.
class CountingReaction : public Reaction {
    VEXLOR_COMPONENT(CountingReaction, Reaction)

public:
    void Activate() override { ++mActivations; }
    int mActivations = 0;
};

class EnemyBaseTest : public EnemyTest {
protected:
    ProbeEnemy* MakeEnemy(const std::string& name = "Enemy") {
        // The scale of 2 is the resting size that the pulse test measures against.
        GameObject* object = Make(name, nullptr, glm::vec3(0.0f, 1.0f, -10.0f), glm::vec3(2.0f));
        ProbeEnemy* enemy = Attach<ProbeEnemy>(object);
        enemy->Awake();
        return enemy;
    }
};

}  // namespace

TEST_F(EnemyBaseTest, TheHitPulseSwellsForAFifthOfASecondAndASecondHitKeepsItsClock) {
    ProbeEnemy* enemy = MakeEnemy();
    enemy->StartHitPulse();
    // A frame is a sixtieth of a second, so five frames bring the pulse to about 83 ms.
    Frames(5);
    const float clock = enemy->mPulseClock;
    EXPECT_GT(enemy->mOwner->mTransform.mWorldScale.x, 2.1f) << "the enemy swells while the pulse runs";
    enemy->StartHitPulse();
    EXPECT_FLOAT_EQ(enemy->mPulseClock, clock) << "a second hit restarts nothing";
    // Ten frames are about 167 ms, still short of 180; the next two reach 200 ms and end the
    // pulse. Had the second hit restarted the clock, only about 117 ms would have passed by then
    // and the pulse would still be running.
    Frames(5);
    EXPECT_TRUE(enemy->mHitPulse);
    Frames(2);
    EXPECT_FALSE(enemy->mHitPulse) << "the pulse ends after 180 ms";
    EXPECT_FLOAT_EQ(enemy->mPulseClock, 0.0f);
    EXPECT_NEAR(enemy->mOwner->mTransform.mWorldScale.x, 2.0f, 0.1f);
}

TEST_F(EnemyBaseTest, APooledEnemyGoesBackToItsPoolAndAnyOtherIsRemoved) {
    ObjectPool pool(1, "TurretBullet");
    GameObject* pooled = pool.Take(glm::vec3(0.0f));
    ASSERT_NE(pooled, nullptr);
    ProbeEnemy* enemy = Attach<ProbeEnemy>(pooled);
    // The pool pointer decides how Die ends. With it the object stays alive, turns inactive and
    // frees its slot; without it, as for the plain enemy below, the object is removed.
    enemy->mPool = &pool;
    enemy->Die();
    Frame();
    EXPECT_TRUE(pooled->mAlive);
    EXPECT_FALSE(pooled->mActive) << "a free pool instance is inactive";
    // The pool has a single slot, so the front one is the slot that was taken.
    EXPECT_FALSE(pool.mSlots.front().inUse);

    ProbeEnemy* plain = MakeEnemy("Plain");
    plain->Die();
    Frame();
    EXPECT_TRUE(ObjectsNamed("Plain").empty());
}

TEST_F(EnemyBaseTest, DeathSetsOffTheNamedReactionOrSaysWhatIsMissing) {
    struct Case {
        const char* reactionName;
        bool objectExists;
        bool hasReaction;
        const char* message;
    };
    const Case cases[] = {
        {"Door", true, true, ""},
        {"Door", true, false, "ERROR: In Button: Enemy reaction object does not have any reaction component: Door\n"},
        {"Nowhere", false, false, "ERROR: In Button: Enemy reaction object not available: Nowhere\n"},
    };
    for (const Case& c : cases) {
        GameObject* door = c.objectExists ? Make(c.reactionName) : nullptr;
        CountingReaction* reaction = c.hasReaction ? Attach<CountingReaction>(door) : nullptr;
        ProbeEnemy* enemy = MakeEnemy();
        // The name is filled in before Awake is called, as it would be for a component read from a
        // file.
        EnemyDeathEvent* death = Attach<EnemyDeathEvent>(enemy->mOwner, [&](EnemyDeathEvent& e) {
            e.mReactionObjectName = c.reactionName;
        });
        death->Awake();
        // Capturing starts after Awake, so the expected message must come from the death itself.
        testing::internal::CaptureStdout();
        enemy->Die();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message) << c.reactionName;
        if (reaction) {
            EXPECT_EQ(reaction->mActivations, 1);
        }
        EXPECT_FALSE(enemy->mOwner->mAlive) << "the enemy is removed either way";
        Frame();
        // The first two cases both use the name Door. If the first door stayed, the second case
        // could find it with its reaction and print no error. The frame after this line takes it
        // out of the world.
        if (door) door->mAlive = false;
        Frame();
    }
}

TEST_F(EnemyBaseTest, AnEnemyWithoutADeathEventTriggersNothing) {
    ProbeEnemy* enemy = MakeEnemy();
    testing::internal::CaptureStdout();
    enemy->Die();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(EnemyBaseTest, ADropWithoutItsArchetypeIsSkippedAndTheFlagIsKeptForTheFile) {
    ProbeEnemy* enemy = MakeEnemy("Dropper");
    enemy->mDropsScrew = true;
    testing::internal::CaptureStdout();
    // The fixture loads only the bullet archetype, so there is nothing to build the drop from.
    // CreateDrop reports that and leaves the pointer null, but keeps the flag so that saving the
    // enemy does not lose the setting.
    enemy->CreateDrop();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("DroppedCollectible"), std::string::npos) << out;
    EXPECT_EQ(enemy->mDroppedCollectible, nullptr);
    EXPECT_TRUE(enemy->mDropsScrew);
    // The flag is cleared here even though no drop object exists.
    enemy->DropCollectible();
    EXPECT_FALSE(enemy->mDropsScrew) << "the drop happens once";
}

TEST_F(EnemyBaseTest, ADamagingObjectHurtsOnlyTheVehicleByName) {
    struct Case {
        const char* name;
        int damageEvents;
    };
    // Durvo2 shows that the whole name must match, not just its beginning. The touching objects
    // carry no tag, so the name is all that sets them apart.
    const Case cases[] = {{"Durvo", 1}, {"DurvoCollider", 1}, {"Durvo2", 0}, {"Wall", 0}};
    for (const Case& c : cases) {
        EventRecorder<DamageEvent> damage;
        GameObject* hazard = Make("Spikes");
        DamagingObject* hurt = Attach<DamagingObject>(hazard, [](DamagingObject& d) { d.mDamage = 12.5f; });
        hurt->OnCollisionEnter(Toucher(c.name, "", 1));
        EXPECT_EQ(damage.mCount, c.damageEvents) << c.name;
        if (c.damageEvents) {
            EXPECT_FLOAT_EQ(damage.mLast.mDamage, 12.5f);
        }
        EXPECT_TRUE(hazard->mAlive);
    }
}

TEST_F(EnemyBaseTest, ADamagingObjectThatDiesOnCollisionGoesOnItsFirstContactOfAnyKind) {
    GameObject* rock = Make("Rock");
    // The wall is not something it would hurt, yet the contact still ends it.
    Attach<DamagingObject>(rock, [](DamagingObject& d) { d.mDeadOnCollision = true; })
        ->OnCollisionEnter(Toucher("Wall", "", 8));
    EXPECT_FALSE(rock->mAlive);
}

TEST_F(EnemyBaseTest, ADamagingObjectReadsItsSettingsAndKeepsThemOnAWrongType) {
    DamagingObject hurt;
    Json::Value value;
    value["mDamage"] = 7.0;
    value["mDeadOnCollision"] = true;
    hurt.FromJson(value);
    Json::Value out;
    hurt.ToJson(out);
    // The comparison is exact, so ToJson must write these two keys and no others; a new saved
    // setting has to be added here as well. 7.0 survives the trip through a float unchanged.
    EXPECT_EQ(out, value);
    value["mDamage"] = "lots";
    testing::internal::CaptureStdout();
    hurt.FromJson(value);
    EXPECT_NE(testing::internal::GetCapturedStdout(), "");
    EXPECT_FLOAT_EQ(hurt.mDamage, 7.0f);
}

TEST_F(EnemyBaseTest, AShieldVanishesOnlyInTheRangeOfAnExplodingMine) {
    GameObject* mineObject = Make("Mine");
    Mine* mine = Attach<Mine>(mineObject);
    // The collider sits on a child of the mine, so the shield has to get from the range to the
    // mine above it to learn whether it is exploding.
    GameObject* range = Make("MineRange", mineObject);
    Collider* rangeCollider = AddBox(range, 12, glm::vec3(4.0f));
    GameObject* shieldObject = Make("Shield");
    Shield* shield = Attach<Shield>(shieldObject);

    shield->OnCollisionStay(rangeCollider);
    EXPECT_TRUE(shieldObject->mAlive) << "a sleeping mine's range does nothing";
    shield->OnCollisionStay(Toucher("Rock", "", 12));
    EXPECT_TRUE(shieldObject->mAlive);
    shield->OnCollisionEnter(rangeCollider);
    EXPECT_TRUE(shieldObject->mAlive);
    mine->mExploding = true;
    shield->OnCollisionStay(rangeCollider);
    EXPECT_FALSE(shieldObject->mAlive);
    // No frame has run since the shield died, so the object is still there and can be revived for
    // the other contact call.
    shieldObject->mAlive = true;
    shield->OnCollisionEnter(rangeCollider);
    EXPECT_FALSE(shieldObject->mAlive) << "the blast's first contact breaks it too";
}

namespace {

// The test level's enemies, read from the file with the bullet archetype.
class SandboxEnemiesTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        std::ifstream in(AssetsFolder() + "Levels/Sandbox.json");
        Json::Value level;
        Json::CharReaderBuilder builder;
        std::string errors;
        // A file that is absent or malformed fails here, and the test body is then not run on an
        // empty level.
        ASSERT_TRUE(Json::parseFromStream(builder, in, &level, &errors)) << errors;
        mRoot->ReadChildren(level["GameObjects"]["mChildList"]);
        mManager->AwakeAll();
    }
};

}  // namespace

TEST_F(SandboxEnemiesTest, TheLevelHoldsAKamikazeAGroundTurretAndASleepingFlyingTurret) {
    GameObject* kamikaze = mManager->FindByName("Kamikaze");
    GameObject* turret = mManager->FindByName("Turret");
    GameObject* flying = mManager->FindByName("FlyingTurret");
    // The lines below follow these pointers, so a name that is not found has to stop the test.
    ASSERT_TRUE(kamikaze && turret && flying);
    ASSERT_NE(kamikaze->GetComponent<Kamikaze>(), nullptr);
    ASSERT_NE(turret->GetComponent<Turret>(), nullptr);
    ASSERT_NE(flying->GetComponent<FlyingTurret>(), nullptr);
    EXPECT_NE(turret->mParent->GetComponent<TurretBody>(), nullptr);
    EXPECT_EQ(turret->GetComponent<Turret>()->mBulletPool->mSlots.size(), 5u);
    EXPECT_FALSE(flying->GetComponent<FlyingTurret>()->mEnabled);

    const glm::vec3 start = kamikaze->mTransform.mWorldPosition;
    // One second of frames, in which the kamikaze must cover more than one unit.
    Frames(60);
    EXPECT_EQ(kamikaze->GetComponent<Kamikaze>()->mPhase, KamikazePatrol);
    EXPECT_GT(glm::distance(kamikaze->mTransform.mWorldPosition, start), 1.0f) << "it patrols its path";
    EXPECT_EQ(turret->GetComponent<Turret>()->CurrentStateName(), "TurretPatrol");
}
