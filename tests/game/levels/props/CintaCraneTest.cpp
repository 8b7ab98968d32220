#include "game/actors/ShippedLevelFixture.h"

#include <glm/gtc/constants.hpp>

namespace {

// Cinta's rotating crane on the first floor.
class CintaCraneTest : public ShippedLevelTest {
protected:
    void SetUp() override {
        ShippedLevelTest::SetUp();
        LoadLevel("Cinta");
        mLoad = mManager->FindByName("Crane0Load");
        ASSERT_NE(mLoad, nullptr);
        mMast = mManager->FindByName("Crane0Mast");
        ASSERT_NE(mMast, nullptr);
    }

    // The load's box in the world (its collider is the load's own box).
    glm::vec3 LoadCentre() const { return mLoad->mTransform.mWorldPosition; }
    glm::vec3 LoadHalf() const { return 0.5f * mLoad->mTransform.mScale; }

    GameObject* mLoad = nullptr;
    GameObject* mMast = nullptr;
};

}  // namespace

TEST_F(CintaCraneTest, ItsLoadSweepsTheWholeWayLowEnoughToStrikeAndNeverEntersAWall) {
    GameObject* back = mManager->FindByName("BackFirst");
    GameObject* rail = mManager->FindByName("RailFirst");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(rail, nullptr);
    const float backFace = back->mTransform.mWorldPosition.z + 0.5f * back->mTransform.mScale.z;
    const float railFace = rail->mTransform.mWorldPosition.z - 0.5f * rail->mTransform.mScale.z;
    PlaceVehicle(glm::vec3(40.0f, 0.1f, 0.0f));
    float nearest = 1e9f, farthest = -1e9f;
    // A whole turn and a little more.
    for (int i = 0; i < 180; ++i) {
        Frame();
        const glm::vec3 centre = LoadCentre();
        nearest = std::min(nearest, centre.z - LoadHalf().z);
        farthest = std::max(farthest, centre.z + LoadHalf().z);
        ASSERT_GT(centre.z - LoadHalf().z, backFace) << "in the back wall at frame " << i;
        ASSERT_LT(centre.z + LoadHalf().z, railFace) << "in the rail at frame " << i;
    }
    // No lane beside the load wide enough for the 1.6-wide vehicle.
    EXPECT_LT(nearest - backFace, 1.6f);
    EXPECT_LT(railFace - farthest, 1.6f);
    const float vehicleTop = 10.0f + 0.08f + 0.45f + 0.5f;
    EXPECT_LT(LoadCentre().y - LoadHalf().y, vehicleTop - 0.3f) << "it passes over the vehicle";
}

TEST_F(CintaCraneTest, TheSweepingLoadHurtsAVehicleInItsPathAndTheMastStopsIt) {
    // The floor's turret would hurt it too.
    mManager->FindByName("Turret0")->mAlive = false;
    mManager->Refresh();
    const glm::vec3 hinge = mMast->mTransform.mWorldPosition;
    const glm::vec3 arm = LoadCentre() - hinge;
    const float radius = glm::length(glm::vec2(arm.x, arm.z));
    // On the load's circle beside the rail, before the hinge, by the back
    // wall and across the way; off the belt, which would carry it away.
    const glm::vec2 spots[] = {{0.0f, 1.0f}, {-1.0f, 0.0f}, {0.0f, -1.0f}, {0.7071f, 0.7071f}};
    for (const glm::vec2& spot : spots) {
        SCOPED_TRACE(testing::Message() << spot.x << ", " << spot.y);
        PlaceVehicle(glm::vec3(hinge.x + radius * spot.x, 10.1f, hinge.z + radius * spot.y));
        HealVehicle();
        // A whole turn at most.
        for (int i = 0; i < 160 && mHealth->mHealth >= 100.0f; ++i) Frame();
        EXPECT_FLOAT_EQ(mHealth->mHealth, 85.0f) << "the load struck it";
        Frames(40);
    }
    // Driven into the mast, the vehicle is held off it.
    PlaceVehicle(glm::vec3(hinge.x - 0.5f, 10.1f, 0.0f));
    Frames(3);
    EXPECT_GT(std::abs(mDurvo->mTransform.mWorldPosition.x - hinge.x), 1.0f) << "pushed out of the mast";
}
