/*
 * Checks a right-click sphere spawner by replaying its random numbers: the test seeds the
 * generator, records the draws, seeds it again and lets the component consume the same sequence.
 * Place, size and colour are then predicted from the recorded draws, so the order in which the
 * spawner draws matters as much as its formulas.
 */
#include "PhysicsFixture.h"

#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/core/Random.h"
#include "vexlorengine/graphics/Material.h"
#include "vexlorengine/physics/RandomSpheres.h"

class RandomSpheresTest : public PhysicsTest {};

TEST_F(RandomSpheresTest, EachPressSpawnsOneFallingSphereNearTheObject) {
    GameObject* spawner = Make("Spawner", {100, 50, -20});
    RandomSpheres* spheres = spawner->AddComponent<RandomSpheres>();

    Random::Seed(1234);
    int draws[8];  // three for the place, the size, the shape id, three colours
    for (int& d : draws) d = Random::Next15();
    Random::Seed(1234);
    InputManager::Instance()->mMouseRight = Pressed;
    spheres->Update();
    InputManager::Instance()->mMouseRight = Held;
    spheres->Update();
    InputManager::Instance()->mMouseRight = Up;

    GameObject* ball = mManager->FindByName("newBall0");
    ASSERT_NE(nullptr, ball);
    EXPECT_EQ(nullptr, mManager->FindByName("newBall1")) << "holding the button spawns nothing more";
    glm::vec3 expected(100, 50, -20);
    for (int k = 0; k < 3; ++k) {
        // Odd remainders move the sphere up the axis and even ones down: a draw of 27 gives +7, a
        // draw of 14 gives -4.
        const int r = draws[k] % 10;
        expected[k] += r % 2 ? r : -r;
    }
    EXPECT_EQ(expected, ball->mTransform.mWorldPosition);
    const float size = static_cast<float>(draws[3] % 5 + 3);
    EXPECT_EQ(glm::vec3(size), ball->mTransform.mWorldScale);
    // The size counts twice in the world radius, so size 3 means radius 9.
    EXPECT_FLOAT_EQ(size * size, ColliderOf(ball)->mShapes[0]->GetWorld().mRadius);
    EXPECT_FLOAT_EQ((draws[5] % 255) / 255.0f, ball->GetComponent<Material>()->mDiffuse.r);
    EXPECT_FLOAT_EQ((draws[7] % 255) / 255.0f, ball->GetComponent<Material>()->mDiffuse.b);
    EXPECT_EQ(Dynamic, BodyOf(ball)->mState);
    EXPECT_FLOAT_EQ(80.0f, BodyOf(ball)->mGravity);
    ASSERT_EQ(1u, mSystem->mGroups[0].mDynamic.size());
    EXPECT_EQ(ColliderOf(ball), mSystem->mGroups[0].mDynamic[0]);

    // The press used number 0, so the tenth direct call yields newBall10.
    for (int i = 1; i <= 10; ++i) spheres->SpawnSphere();
    EXPECT_NE(nullptr, mManager->FindByName("newBall10"));
}
