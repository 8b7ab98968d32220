#include "ShippedLevelFixture.h"
#include "game/actors/BulletComponent.h"
#include "game/actors/FlyingTurret.h"
#include "game/actors/Mine.h"
#include "game/actors/Turret.h"
#include "game/actors/TurretBullet.h"
#include "game/levels/props/Hammer.h"
#include "vexlorengine/ecs/ObjectPool.h"
#include "game/levels/props/EndBattle.h"
#include "vexlorengine/graphics/ModelRenderer.h"


namespace {

// Blackboard's arena and hammers; shots are real bullets flown by the
// collision pass.
class ArenaLevelTest : public ShippedLevelTest {
protected:
    void SetUp() override {
        ShippedLevelTest::SetUp();
        LoadLevel("Blackboard");
    }

    // One bullet from above the vehicle at where the object is now; flown
    // until it bursts.
    void ShootAt(GameObject* target) {
        GameObject* bullet = mManager->FindArchetype("DurvoBullet")->Instantiate(glm::vec3(0.0f));
        BulletComponent* shot = bullet->GetComponent<BulletComponent>();
        const glm::vec3 from = mDurvo->mTransform.mWorldPosition + glm::vec3(0.0f, 2.0f, 0.0f);
        bullet->mTransform.SetWorldPosition(from);
        shot->mAim = glm::normalize(target->mTransform.mWorldPosition - from);
        for (int i = 0; i < 40 && !shot->mExploded; ++i) Frame();
        Frames(3);
    }

    // A bullet of the vehicle from `from` along `aim`, flown until it bursts;
    // where it burst.
    glm::vec3 FlyVehicleBullet(const glm::vec3& from, const glm::vec3& aim) {
        GameObject* bullet = mManager->FindArchetype("DurvoBullet")->Instantiate(glm::vec3(0.0f));
        BulletComponent* shot = bullet->GetComponent<BulletComponent>();
        bullet->mTransform.SetWorldPosition(from);
        shot->mAim = aim;
        for (int i = 0; i < 40 && !shot->mExploded; ++i) Frame();
        EXPECT_TRUE(shot->mExploded);
        return bullet->mTransform.mWorldPosition;
    }
};

}  // namespace

TEST_F(ArenaLevelTest, FlyingTurretsFallToTheHitsTheirLifeAllowsAwakeOrAsleepAndOpenTheGateCount) {
    GameObject* gate = mManager->FindByName("ArenaGate");
    ASSERT_NE(gate, nullptr);
    EndBattle* battle = gate->GetComponent<EndBattle>();
    const int before = battle->mEnemiesCount;
    GameObject* turrets[] = {mManager->FindByName("FlyingTurret0"), mManager->FindByName("FlyingTurret1")};
    ASSERT_NE(turrets[0], nullptr);
    ASSERT_NE(turrets[1], nullptr);
    const uint32_t ids[] = {turrets[0]->mId, turrets[1]->mId};
    // The first is woken by driving into its activator; the second is shot
    // asleep from short of its own, as a player who sees it ahead may.
    PlaceVehicle(glm::vec3(146.0f, 0.1f, 0.0f));
    Frames(60);
    ASSERT_TRUE(turrets[0]->GetComponent<FlyingTurret>()->mEnabled) << "woken by its activator";
    for (int shot = 0; shot < 12 && mManager->FindById(ids[0]); ++shot) ShootAt(turrets[0]);
    Frames(50);
    EXPECT_EQ(mManager->FindById(ids[0]), nullptr) << "the woken turret died";
    PlaceVehicle(glm::vec3(144.0f, 0.1f, 8.0f));
    Frames(5);
    ASSERT_FALSE(turrets[1]->GetComponent<FlyingTurret>()->mEnabled) << "still asleep";
    for (int shot = 0; shot < 12 && turrets[1]->GetComponent<FlyingTurret>()->mLife > 0.0f; ++shot) {
        ShootAt(turrets[1]);
    }
    PlaceVehicle(glm::vec3(154.0f, 0.1f, 0.0f));
    Frames(50);
    EXPECT_EQ(mManager->FindById(ids[1]), nullptr) << "shot down asleep, it died and its activator did not raise it";
    EXPECT_EQ(battle->mEnemiesCount, before - 2) << "each death counts for the gate";
}

TEST_F(ArenaLevelTest, TheShieldStopsBothSidesBulletsAndAMineBlastBreaksIt) {
    GameObject* shield = mManager->FindByName("TurretShield");
    ASSERT_NE(shield, nullptr);
    const uint32_t shieldId = shield->mId;
    const glm::vec3 centre = shield->mTransform.mWorldPosition;
    Turret* turret = mManager->FindByName("ArenaTurret0")->FindChildByName("Turret")->GetComponent<Turret>();
    ASSERT_NE(turret, nullptr);
    const float life = turret->mLife;
    PlaceVehicle(glm::vec3(104.0f, 0.1f, 16.0f));
    Frames(5);

    // The turret behind it fires at the vehicle in front, at its own speed.
    ObjectPool pool(1, "TurretBullet");
    TurretBullet* enemyShot = TurretBullet::Launch(&pool, centre + glm::vec3(4.0f, 0.0f, 0.0f),
                                                   glm::vec3(-1.0f, 0.0f, 0.0f), turret->mBulletSpeed, 5.0f, nullptr);
    ASSERT_NE(enemyShot, nullptr);
    for (int i = 0; i < 20 && !enemyShot->mExploded; ++i) Frame();
    EXPECT_TRUE(enemyShot->mExploded);
    EXPECT_NEAR(enemyShot->mOwner->mTransform.mWorldPosition.x, centre.x, 1.5f) << "the turret's bullet burst on it";

    // The vehicle fires at the turret across the shield's width, from
    // distances that put each frame's step at another place.
    const struct {
        float distance, z;
    } shots[] = {{12.0f, -1.6f}, {11.0f, 0.0f}, {10.0f, 1.6f}, {13.5f, 0.5f}};
    for (const auto& shot : shots) {
        const glm::vec3 burst =
            FlyVehicleBullet(centre + glm::vec3(-shot.distance, 0.0f, shot.z), glm::vec3(1.0f, 0.0f, 0.0f));
        EXPECT_NEAR(burst.x, centre.x, 2.0f) << "the vehicle's bullet burst on it, from " << shot.distance;
    }
    EXPECT_FLOAT_EQ(turret->mLife, life);

    // A mine goes off at its foot.
    GameObject* mineObject = mManager->FindArchetype("Mine")->Instantiate(glm::vec3(0.0f));
    Mine* mine = mineObject->GetComponent<Mine>();
    mine->Activate();
    mineObject->mTransform.SetWorldPosition(centre + glm::vec3(-2.5f, -1.0f, 0.0f));
    mineObject->GetComponent<RigidBody>()->SetState(Solid);
    Frame();
    mine->Explode();
    Frames(4);
    EXPECT_EQ(mManager->FindById(shieldId), nullptr) << "the blast broke the shield";
}

TEST_F(ArenaLevelTest, AHammerHurtsAndFlingsTheVehicleAnywhereAcrossTheWay) {
    GameObject* hammerObject = mManager->FindByName("Hammer0");
    ASSERT_NE(hammerObject, nullptr);
    Hammer* hammer = hammerObject->GetComponent<Hammer>();
    const glm::vec3 hinge = hammerObject->mTransform.mWorldPosition;
    // Beside the way's middle, at both edges of the 22-wide board, and under
    // the edge of the head as it lands.
    const glm::vec2 spots[] = {{0.0f, 0.0f}, {0.0f, -9.5f}, {0.0f, 9.5f}, {1.2f, 4.0f}};
    for (const glm::vec2& spot : spots) {
        SCOPED_TRACE(testing::Message() << "x " << spot.x << " z " << spot.y);
        FramesWhile(200, [&] { return hammer->mCurrentState != &hammer->mRising; });
        PlaceVehicle(glm::vec3(hinge.x + spot.x, 0.1f, spot.y));
        HealVehicle();
        FramesWhile(200, [&] { return hammer->mCurrentState != &hammer->mFalling; });
        FramesWhile(40, [&] { return hammer->mCurrentState == &hammer->mFalling; });
        Frames(6);
        EXPECT_FLOAT_EQ(mHealth->mHealth, 80.0f) << "the falling head hurt it";
        EXPECT_GT(mDurvo->mTransform.mWorldPosition.y, 1.5f) << "and threw it off";
    }
}
