/*
 * Checks pickups and the objects that drop them, mostly by sending collisions or events by hand
 * and reading the results from components and the recorder mEvents. A placed screw reports its own
 * id, while a screw thrown by a crate or enemy reports the id of its dropper. The crate tests
 * follow a drop from carried, to thrown, to landed. The others cover keys, how LevelManager counts
 * and restores droppers, and the sinking final door.
 */
#include "ProgressFixture.h"

#include "game/actors/Enemy.h"
#include "game/levels/Collectible.h"
#include "game/levels/DestroyingDecorative.h"
#include "game/levels/DroppedCollectible.h"
#include "game/levels/FinalDoorOpening.h"
#include "game/levels/KeyObjective.h"
#include "vexlorengine/graphics/Material.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/PlaneColor.h"

class CollectibleTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        BuildDurvo();
        // Loaded before any crate or enemy is built, because a crate already has its drop when
        // Attach returns.
        LoadArchetype("DroppedCollectible");
    }

    GameObject* MakeScrew(const std::string& name = "Screw") {
        GameObject* screw = MakeTagged(name, "Collectible", glm::vec3(3.0f, 1.0f, 0.0f));
        AddBox(screw, 9, glm::vec3(1.0f));
        Attach<ModelRenderer>(screw);
        Attach<Material>(screw);
        Attach<Collectible>(screw);
        return screw;
    }

    GameObject* MakeDecoration(bool dropsKey) {
        GameObject* box = MakeTagged("Crate", "DropsCollective", glm::vec3(5.0f, 0.5f, 5.0f));
        AddBox(box, 4, glm::vec3(1.0f));
        Attach<RigidBody>(box);
        Attach<DestroyingDecorative>(box, [dropsKey](DestroyingDecorative& d) {
            // With true the crate gets a drop in mDrop at once. With false it carries nothing and
            // LevelManager leaves it out of its list.
            d.mDropsKey = dropsKey;
            d.mVelocity = glm::vec3(100.0f, 200.0f, 100.0f);
            d.mRotation = glm::vec3(1.0f);
        });
        return box;
    }

    // A vehicle bullet made from its archetype, as the cannon fires it.
    Collider* Bullet() {
        GameObject* bullet = Make("Bullet");
        // The object is assembled by hand, so the archetype name that marks it as a vehicle bullet
        // has to be set by hand too.
        bullet->mArchetype = "DurvoBullet";
        return AddBox(bullet, 2, glm::vec3(0.2f));
    }
};

TEST_F(CollectibleTest, TouchingAScrewReportsItOnceAndHealsTheVehicle) {
    GameObject* screw = MakeScrew();
    screw->GetComponent<Collectible>()->Awake();
    screw->BroadcastCollisionEnter(mCollider);
    // Comparing with a one-element vector checks the id and the number of reports together.
    EXPECT_EQ(mEvents->mTaken, std::vector<unsigned>{screw->mId});
    EXPECT_FLOAT_EQ(mEvents->mHeal, 1.5f);
    EXPECT_FALSE(screw->GetComponent<ModelRenderer>()->mVisible);
    // The object itself stays in the level. Switching off its collider is what keeps it from being
    // touched again.
    EXPECT_FALSE(screw->GetComponent<Collider>()->mEnabled);
    // Anything but the vehicle is ignored.
    GameObject* other = MakeScrew("Other");
    other->BroadcastCollisionEnter(Bullet());
    EXPECT_EQ(mEvents->mTaken.size(), 1u);
}

TEST_F(CollectibleTest, ATakenScrewIsGreyedOrHiddenOnTheBlackboard) {
    GameObject* screw = MakeScrew();
    screw->GetComponent<Collectible>()->ShowTaken();
    // The material gives way to a plain colour at half alpha, and blending must be on for that
    // alpha to show.
    EXPECT_EQ(screw->GetComponent<Material>(), nullptr);
    ASSERT_NE(screw->GetComponent<PlaneColor>(), nullptr);
    EXPECT_FLOAT_EQ(screw->GetComponent<PlaneColor>()->mColor.a, 0.5f);
    EXPECT_TRUE(screw->GetComponent<ModelRenderer>()->mBlendActive);
    EXPECT_FALSE(screw->GetComponent<Collider>()->mEnabled);

    AddLevel("Blackboard");
    EnterFrom("Overworld", "Blackboard");
    // A fresh screw is needed, since the first has already lost its material. On this level the
    // same ShowTaken call hides the model and leaves blending off.
    GameObject* chalk = MakeScrew("Chalk");
    chalk->GetComponent<Collectible>()->ShowTaken();
    EXPECT_FALSE(chalk->GetComponent<ModelRenderer>()->mVisible);
    EXPECT_FALSE(chalk->GetComponent<ModelRenderer>()->mBlendActive);
}

TEST_F(CollectibleTest, TouchingAKeyReportsEveryTimeButSoundsOnce) {
    GameObject* key = MakeTagged("Key", "Objective");
    AddBox(key, 9, glm::vec3(1.0f));
    Attach<ModelRenderer>(key);
    Attach<KeyObjective>(key);
    key->BroadcastCollisionEnter(mCollider);
    key->BroadcastCollisionEnter(mCollider);
    // Unlike a screw, a key reports both touches even though the first one already hid its model.
    EXPECT_EQ(mEvents->mBeaten.size(), 2u);
    EXPECT_FALSE(key->GetComponent<ModelRenderer>()->mVisible);
    key->GetComponent<KeyObjective>()->ShowBeaten();
    EXPECT_FALSE(key->GetComponent<Collider>()->mEnabled);
}

TEST_F(CollectibleTest, ABrokenCrateThrowsItsScrewOnceAndItLandsOnce) {
    GameObject* crate = MakeDecoration(true);
    auto* decorative = crate->GetComponent<DestroyingDecorative>();
    ASSERT_NE(decorative->mDrop, nullptr);
    GameObject* drop = decorative->mDrop;
    auto* dropped = drop->GetComponent<DroppedCollectible>();
    ASSERT_NE(dropped, nullptr);
    // The link back to the crate is what lets the drop report under the crate's id later.
    EXPECT_EQ(dropped->mDropper, crate);
    // Carried: hidden spin, no collisions.
    EXPECT_FALSE(drop->GetComponent<Collectible>()->mEnabled);
    EXPECT_FALSE(drop->GetComponent<Collider>()->mEnabled);
    EXPECT_FALSE(drop->FindChildByName("CollectedMagnetize")->GetComponent<Collider>()->mEnabled);

    crate->BroadcastCollisionEnter(Bullet());
    EXPECT_TRUE(decorative->mBreaking);
    // Cleared by the throw, so the next bullet finds nothing left to throw.
    EXPECT_FALSE(decorative->mDropsKey);
    EXPECT_TRUE(drop->GetComponent<Collider>()->mEnabled);
    EXPECT_EQ(drop->GetComponent<RigidBody>()->mState, Dynamic);
    const float lift = drop->GetComponent<RigidBody>()->mForce.y;
    // The crate's upward velocity is 200, so the bounds are 5 and 6.5 times that value. The exact
    // lift is kept to compare after the second hit.
    EXPECT_GE(lift, 1000.0f);
    EXPECT_LE(lift, 1300.0f);
    for (auto& shape : crate->GetComponent<Collider>()->mShapes) EXPECT_TRUE(shape->mGhost);

    // A second hit spins it again but throws nothing more.
    crate->BroadcastCollisionEnter(Bullet());
    EXPECT_FLOAT_EQ(drop->GetComponent<RigidBody>()->mForce.y, lift);

    // Taken in the air: reported as the crate's drop.
    drop->GetComponent<Collectible>()->OnCollisionEnter(mCollider);
    EXPECT_EQ(mEvents->mDecoratives, std::vector<unsigned>{crate->mId});
    EXPECT_TRUE(mEvents->mTaken.empty());

    GameObject* floor = MakeFloor();
    // Landing turns the Collectible on, makes the body Solid and disables DroppedCollectible,
    // which ends its part.
    drop->BroadcastCollisionEnter(floor->GetComponent<Collider>());
    EXPECT_TRUE(drop->GetComponent<Collectible>()->mEnabled);
    EXPECT_EQ(drop->GetComponent<RigidBody>()->mState, Solid);
    EXPECT_FALSE(dropped->mEnabled);
    // Sets a known value by hand. If the second floor contact ran the landing again and changed
    // the phase, the last check would show it.
    drop->GetComponent<Collectible>()->mPhase = 0.0f;
    drop->BroadcastCollisionEnter(floor->GetComponent<Collider>());
    EXPECT_FLOAT_EQ(drop->GetComponent<Collectible>()->mPhase, 0.0f);
}

TEST_F(CollectibleTest, AnEmptiedCrateKeepsItsScrewOnTheNextVisit) {
    GameObject* crate = MakeDecoration(true);
    // Taken now because ApplyStatus clears mDrop, and the test still needs the screw afterwards.
    GameObject* drop = crate->GetComponent<DestroyingDecorative>()->mDrop;
    LevelManager* manager = Attach<LevelManager>(mDurvo);
    // Marks this crate's screw as already collected, as a saved level would, before ApplyStatus
    // acts on it.
    manager->mDecoratives.mEntries[crate->mId] = true;
    manager->ApplyStatus();
    EXPECT_EQ(manager->mCollectibles.mCount, 1);
    EXPECT_EQ(crate->GetComponent<DestroyingDecorative>()->mDrop, nullptr);
    EXPECT_NE(drop->GetComponent<PlaneColor>(), nullptr);
    crate->BroadcastCollisionEnter(Bullet());
    // Still Solid after the hit: the crate broke without a drop, so the screw was not thrown.
    EXPECT_EQ(drop->GetComponent<RigidBody>()->mState, Solid);
}

TEST_F(CollectibleTest, RecomputeListsOnlyDroppersThatCarryAScrew) {
    GameObject* full = MakeDecoration(true);
    MakeDecoration(false);
    // A plain local manager with no owner is enough here, as RecomputeDecoratives searches the
    // level itself.
    LevelManager manager;
    manager.RecomputeDecoratives();
    ASSERT_EQ(manager.mDecoratives.mEntries.size(), 1u);
    EXPECT_EQ(manager.mDecoratives.mEntries.begin()->first, full->mId);
}

TEST_F(CollectibleTest, AFinalDoorSinksByItsHeightInFiveSeconds) {
    GameObject* door = Make("FinalDoor", nullptr, glm::vec3(0.0f, 4.0f, 0.0f), glm::vec3(2.0f, 6.0f, 1.0f));
    auto* opening = Attach<FinalDoorOpening>(door);
    EventDispatcher::Instance()->Trigger(AllObjectivesBeaten());
    EXPECT_TRUE(opening->mEnabled);
    // Five seconds at 60 updates a second is 300, plus two spare for rounding. The limit also
    // stops a door that never finishes from hanging the test.
    for (int i = 0; i < 5 * 60 + 2 && opening->mEnabled; ++i) opening->Update();
    EXPECT_FALSE(opening->mEnabled);
    // The door starts at height 4 and is 6 tall, so sinking by its height brings it to -2. The
    // constant then takes it slightly further.
    EXPECT_NEAR(door->mTransform.mPosition.y, -2.0f - FinalDoorOpening::kSinkBelowFloor, 1e-4f);
}

namespace {

// Adds no behaviour of its own, so the carrying and throwing tested below belong to Enemy.
class CarrierEnemy : public Enemy {
    VEXLOR_COMPONENT(CarrierEnemy, Enemy)
};

}  // namespace

TEST_F(CollectibleTest, AnEnemyCarriesItsScrewAndThrowsItWhenItDies) {
    GameObject* enemyObject = MakeTagged("Turret", "DropsCollective", glm::vec3(8.0f, 0.0f, 0.0f));
    auto* enemy = Attach<CarrierEnemy>(enemyObject, [](CarrierEnemy& e) { e.mDropsScrew = true; });
    // An enemy's drop is made by this explicit call, after mDropsScrew is set, whereas a crate has
    // its drop straight after Attach.
    enemy->CreateDrop();
    ASSERT_NE(enemy->mDroppedCollectible, nullptr);
    GameObject* drop = enemy->mDroppedCollectible;
    EXPECT_EQ(drop->GetComponent<DroppedCollectible>()->mDropper, enemyObject);

    // Throws the screw directly, without playing out a death.
    enemy->DropCollectible();
    EXPECT_EQ(drop->GetComponent<RigidBody>()->mState, Dynamic);
    EXPECT_TRUE(drop->GetComponent<Collider>()->mEnabled);
    drop->GetComponent<Collectible>()->OnCollisionEnter(mCollider);
    // Enemy drops land in the same list as crate drops, under the enemy's id.
    EXPECT_EQ(mEvents->mDecoratives, std::vector<unsigned>{enemyObject->mId});
}
