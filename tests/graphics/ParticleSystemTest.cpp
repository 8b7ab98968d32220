/*
 * Drives particle systems frame by frame with a fixed time step and checks spawning, ageing, pool
 * limits and the ranges of random values. A test configures a system through MakeSystem, advances
 * it with Step and then inspects the live and dead lists, which together account for the whole
 * pool. With looping on, an expired particle goes back to the dead list and can spawn again; with
 * looping off it stays in the live list marked as not alive. Random draws make exact values
 * unpredictable, so tests mostly check counts, bounds and finiteness.
 */
#include "RenderComponentFixture.h"

#include "vexlorengine/graphics/ParticleRandom.h"
#include "vexlorengine/graphics/ParticleSystem.h"

#include <cmath>
#include <functional>

namespace {

bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

class ParticleSystemTest : public RenderComponentTest {
protected:
    // Places the effect away from the origin, so a test can tell positions relative to the object
    // from world positions. SpawnAreasKeepParticlesWhereTheySay depends on this exact point. The
    // callback supplies the settings, including the pool size.
    ParticleSystem* MakeSystem(const std::function<void(ParticleSystem&)>& prepare) {
        GameObject* object = Make("Effect");
        object->mTransform.mPosition = glm::vec3(1.0f, 2.0f, 3.0f);
        object->mTransform.Update();
        return Attach<ParticleSystem>(object, prepare);
    }

    // Writes the frame time straight into the shared frame rate controller, so results don't
    // depend on the real clock. The value stays there after the call.
    void Step(ParticleSystem* system, float dt, int frames = 1) {
        FrameRateController::Instance()->mDt = dt;
        for (int i = 0; i < frames; ++i) system->Update();
    }

    // Counts the particles still living. This can be less than the size of the live list, because
    // without looping the spent ones remain in it.
    static size_t Alive(const ParticleSystem* system) {
        size_t count = 0;
        for (const Particle* particle : system->GetLiveList()) count += particle->mAlive ? 1 : 0;
        return count;
    }

    // Compares sizes only: a particle lost from both lists, or held in both, breaks the sum.
    static void ExpectEveryEntryInOneList(const ParticleSystem* system) {
        EXPECT_EQ(system->GetLiveList().size() + system->GetDeadList().size(), system->GetPool().size());
    }
};

TEST_F(ParticleSystemTest, IntervalSpawnsOnePerWholeIntervalAndRestartsTheTimer) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.mNumberParticlesTotal = 30;
        s.mMaxSpawnTime = 0.05f;
        // Lives of ten seconds keep any particle from expiring during the test, so the live count
        // equals the number spawned.
        s.mMinLifeTime = s.mMaxLifeTime = 10.0f;
    });
    ASSERT_EQ(system->GetDeadList().size(), 30u);
    Step(system, 0.02f, 2);   // 0.04 s: not yet beyond the interval
    EXPECT_TRUE(system->GetLiveList().empty());
    Step(system, 0.02f);      // 0.06 s: one whole interval
    EXPECT_EQ(system->GetLiveList().size(), 1u);
    // The timer restarts at zero after a spawn; the 0.01 s beyond the interval is not carried
    // over.
    EXPECT_EQ(system->GetSpawnTimer(), 0.0f);
    // 0.16 / 0.05 is 3.2, so three more particles join the first.
    Step(system, 0.16f);      // three whole intervals at once
    EXPECT_EQ(system->GetLiveList().size(), 4u);
    ExpectEveryEntryInOneList(system);
}

TEST_F(ParticleSystemTest, ZeroIntervalBurstsEveryFreeParticle) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.mNumberParticlesTotal = 30;
        s.mMinLifeTime = s.mMaxLifeTime = 10.0f;
    });
    // No spawn interval is set here, so a single short frame must empty the dead list.
    Step(system, 0.016f);
    EXPECT_EQ(system->GetLiveList().size(), 30u);
    EXPECT_TRUE(system->GetDeadList().empty());
}

TEST_F(ParticleSystemTest, LoopingParticlesReturnToTheDeadListAndSpawnAgain) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.mNumberParticlesTotal = 5;
        s.mMinLifeTime = s.mMaxLifeTime = 0.1f;
    });
    Step(system, 0.016f);
    ASSERT_EQ(system->GetLiveList().size(), 5u);
    // Spawning is switched off first; otherwise the freed particles could start again and hide
    // their return to the dead list.
    system->mActive = false;
    Step(system, 0.2f);
    EXPECT_TRUE(system->GetLiveList().empty());
    EXPECT_EQ(system->GetDeadList().size(), 5u);
    system->mActive = true;
    Step(system, 0.016f);
    EXPECT_EQ(system->GetLiveList().size(), 5u);
}

TEST_F(ParticleSystemTest, WithoutLoopEachParticleLivesOnceUntilReset) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.mNumberParticlesTotal = 20;
        s.mLoop = false;
        s.mMinLifeTime = 0.1f;
        s.mMaxLifeTime = 1.0f;
        s.mMinVelocity = s.mMaxVelocity = 1.0f;
    });
    Step(system, 0.01f);
    ASSERT_EQ(Alive(system), 20u);
    // The effect is now about 0.51 s old, near the middle of the 0.1 to 1.0 s range of lives, so
    // 20 random lives should fall on both sides.
    Step(system, 0.1f, 5);   // some are past their life, some not
    const size_t alive = Alive(system);
    EXPECT_GT(alive, 0u);
    EXPECT_LT(alive, 20u);
    EXPECT_EQ(system->GetLiveList().size(), 20u);   // the dead stay, not drawn
    // Two more seconds take every particle past the longest possible life of 1 s.
    Step(system, 1.0f, 2);
    EXPECT_EQ(Alive(system), 0u);
    EXPECT_TRUE(system->GetDeadList().empty());     // so nothing spawns again
    // Ages now reach hundreds of times the life span, so anything computed from age over life is
    // far outside 0 to 1 and must still not overflow.
    Step(system, 1.0f, 200);   // spent particles keep moving but stay finite
    for (const Particle* particle : system->GetLiveList()) {
        EXPECT_TRUE(IsFinite(particle->mPosition));
        EXPECT_TRUE(IsFinite(glm::vec3(particle->mDiffuse)));
    }

    // Killing everything also moves the spent particles back to the dead list, which is what lets
    // a non-looping system play again.
    system->KillAllParticles();
    EXPECT_EQ(system->GetDeadList().size(), 20u);
    Step(system, 0.01f);
    EXPECT_EQ(Alive(system), 20u);
}

TEST_F(ParticleSystemTest, InactiveSystemLetsLivingParticlesFinish) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.mNumberParticlesTotal = 10;
        s.mMaxSpawnTime = 0.05f;
        s.mMinLifeTime = s.mMaxLifeTime = 1.0f;
    });
    // Each 0.06 s frame passes the 0.05 s interval once, so three frames give three particles.
    Step(system, 0.06f, 3);
    const size_t living = system->GetLiveList().size();
    ASSERT_EQ(living, 3u);
    system->mActive = false;
    // The oldest particle is still well short of its 1 s life after these frames, so the count
    // must neither grow nor shrink.
    Step(system, 0.06f, 3);
    EXPECT_EQ(system->GetLiveList().size(), living);
    Step(system, 1.0f);
    EXPECT_TRUE(system->GetLiveList().empty());
}

// Runs reversed, zero, negative and huge settings through a few frames. Several ranges are
// reversed by exactly one step, such as 10 to 9 degrees, because a step count of max - min + 1 is
// zero there, while larger reversals make it negative.
TEST_F(ParticleSystemTest, DegenerateSettingsStayInRangeAndFinite) {
    struct Case {
        const char* what;
        std::function<void(ParticleSystem&)> set;
    };
    const Case cases[] = {
        {"velocity one thousandth reversed", [](ParticleSystem& s) { s.mMinVelocity = 1.001f; s.mMaxVelocity = 1.0f; }},
        {"velocity reversed", [](ParticleSystem& s) { s.mMinVelocity = 5.0f; s.mMaxVelocity = -5.0f; }},
        {"lifetime zero", [](ParticleSystem& s) { s.mMinLifeTime = s.mMaxLifeTime = 0.0f; s.mLoop = false; }},
        {"lifetime reversed", [](ParticleSystem& s) { s.mMinLifeTime = 2.0f; s.mMaxLifeTime = 1.999f; }},
        {"horizontal angle one degree reversed",
         [](ParticleSystem& s) { s.mHorizontalAngle = glm::vec2(10.0f, 9.0f); }},
        {"vertical angle reversed", [](ParticleSystem& s) { s.mVerticalAngle = glm::vec2(90.0f, 0.0f); }},
        {"rotation reversed", [](ParticleSystem& s) { s.mMinRotationX = 1.0f; s.mMaxRotationX = 0.999f; }},
        {"scale reversed", [](ParticleSystem& s) { s.mMinScale = glm::vec3(2.0f); s.mMaxScale = glm::vec3(1.999f); }},
        {"negative sphere radius",
         [](ParticleSystem& s) { s.mArea = {"Sphere", ParticleSystem::Sphere}; s.mAreaRadius = -0.001f; }},
        {"huge values", [](ParticleSystem& s) { s.mMinVelocity = -1e30f; s.mMaxVelocity = 1e30f; }},
        {"colours reversed", [](ParticleSystem& s) { s.mDiffuseMin = glm::vec3(1.0f); s.mDiffuseMax = glm::vec3(0.0f); }},
    };
    for (const Case& c : cases) {
        // The case is applied after the pool size, so it could override that too.
        ParticleSystem* system = MakeSystem([&](ParticleSystem& s) {
            s.mNumberParticlesTotal = 8;
            c.set(s);
        });
        Step(system, 0.016f, 3);
        // Guards the loop below, which would pass without checking anything on an empty list. The
        // zero lifetime case turns looping off for this reason: its particles expire at once but
        // stay listed.
        ASSERT_FALSE(system->GetLiveList().empty()) << c.what;
        for (const Particle* particle : system->GetLiveList()) {
            EXPECT_TRUE(IsFinite(particle->mPosition)) << c.what;
            EXPECT_TRUE(IsFinite(particle->mDirection)) << c.what;
            EXPECT_TRUE(IsFinite(particle->mScale)) << c.what;
            EXPECT_TRUE(IsFinite(glm::vec3(particle->mDiffuse))) << c.what;
        }
        ExpectEveryEntryInOneList(system);
        // Retires the object before the next case so that systems don't pile up; the system
        // pointer is not used after Refresh.
        system->mOwner->mAlive = false;
        mManager->Refresh();
    }
}

TEST_F(ParticleSystemTest, ReversedRangesDrawBetweenTheirBounds) {
    for (int i = 0; i < 200; ++i) {
        const float v = ParticleRandom::Thousandths(1.001f, 1.0f);
        // The bounds are one thousandth apart, so only the two bounds themselves are possible
        // results. The same holds below for whole steps between 9 and 10.
        EXPECT_TRUE(v == 1.0f || v == 1.001f) << v;
        const float angle = ParticleRandom::WholeSteps(10.0f, 9.0f);
        EXPECT_TRUE(angle == 9.0f || angle == 10.0f) << angle;
        const float channel = ParticleRandom::ByteChannel(1.0f, 0.0f);
        EXPECT_GE(channel, 0.0f);
        EXPECT_LE(channel, 1.0f);
    }
}

TEST_F(ParticleSystemTest, PoolSizeFromAFileIsClampedAndNeverNegative) {
    // Capturing starts before the system is made because the message about the count is printed
    // during its setup.
    testing::internal::CaptureStdout();
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) { s.mNumberParticlesTotal = -5; });
    EXPECT_TRUE(system->GetPool().empty());
    // The setting itself is corrected along with the pool, so -5 reads back as 0.
    EXPECT_EQ(system->mNumberParticlesTotal, 0);
    Step(system, 0.016f);
    EXPECT_TRUE(system->GetLiveList().empty());
    // One above the limit must give a pool of exactly the limit.
    system->SetParticleCount(ParticleSystem::kMaxParticles + 1);
    EXPECT_EQ(system->GetPool().size(), static_cast<size_t>(ParticleSystem::kMaxParticles));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("-5 particles asked for"), std::string::npos);
    // Changing the count rebuilds the lists too: all three particles wait in the dead list and
    // none is live.
    system->SetParticleCount(3);
    EXPECT_EQ(system->GetDeadList().size(), 3u);
    EXPECT_TRUE(system->GetLiveList().empty());
}

TEST_F(ParticleSystemTest, SameSeedSpawnsTheSameEffect) {
    auto spawn = [this]() {
        // Seeding inside the lambda restarts the random sequence for each run. Both runs make the
        // same draws in the same order, so even exact float comparison holds.
        Random::Seed(99);
        ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
            s.mNumberParticlesTotal = 4;
            s.mArea = {"Sphere", ParticleSystem::Sphere};
            s.mAreaRadius = 2.0f;
            s.mHorizontalAngle = glm::vec2(0.0f, 360.0f);
            s.mVerticalAngle = glm::vec2(0.0f, 90.0f);
            s.mMinVelocity = 0.1f;
            s.mMaxVelocity = 0.5f;
        });
        Step(system, 0.016f);
        std::vector<glm::vec3> result;
        for (const Particle* particle : system->GetLiveList()) {
            result.push_back(particle->mPosition);
            result.push_back(particle->mDirection);
        }
        // Removes the first system so that the second run starts from the same situation.
        system->mOwner->mAlive = false;
        mManager->Refresh();
        return result;
    };
    EXPECT_EQ(spawn(), spawn());
}

TEST_F(ParticleSystemTest, SpawnAreasKeepParticlesWhereTheySay) {
    ParticleSystem* sphere = MakeSystem([](ParticleSystem& s) {
        s.mNumberParticlesTotal = 50;
        s.mMinLifeTime = s.mMaxLifeTime = 10.0f;
        s.mArea = {"Sphere", ParticleSystem::Sphere};
        s.mAreaRadius = 1.5f;
    });
    ParticleSystem* line = MakeSystem([](ParticleSystem& s) {
        s.mNumberParticlesTotal = 50;
        s.mMinLifeTime = s.mMaxLifeTime = 10.0f;
        s.mArea = {"Line", ParticleSystem::Line};
        s.mAreaInitLine = glm::vec3(-1.0f, 0.0f, 0.0f);
        s.mAreaEndLine = glm::vec3(1.0f, 0.0f, 0.0f);
    });
    Step(sphere, 0.016f);
    Step(line, 0.016f);
    // Matches the position given in MakeSystem. The areas are relative to the object, so the line
    // from -1 to 1 runs from x = 0 to x = 2 in the world, at y = 2 and z = 3.
    const glm::vec3 centre(1.0f, 2.0f, 3.0f);
    for (const Particle* particle : sphere->GetLiveList())
        EXPECT_LE(glm::length(particle->mPosition - centre), 1.5f + 1e-4f);
    for (const Particle* particle : line->GetLiveList()) {
        const glm::vec3 offset = particle->mPosition - centre;
        EXPECT_LE(std::fabs(offset.x), 1.0f + 1e-4f);
        EXPECT_NEAR(offset.y, 0.0f, 1e-5f);
        EXPECT_NEAR(offset.z, 0.0f, 1e-5f);
    }
}

TEST_F(ParticleSystemTest, UniformScaleStaysUniformFromStartToEnd) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.mNumberParticlesTotal = 10;
        s.mMaintainAspectRatio = true;
        // The y and z ranges deliberately disagree with x. With the aspect ratio kept, one factor
        // must drive all three axes, at the start and at the end, so any use of these ranges would
        // break the equality below.
        s.mMinScale = glm::vec3(0.1f, 5.0f, 9.0f);
        s.mMaxScale = glm::vec3(0.5f, 6.0f, 9.0f);
        s.mMinScaleEnd = glm::vec3(1.0f, 0.0f, 0.0f);
        s.mMaxScaleEnd = glm::vec3(2.0f, 0.0f, 0.0f);
    });
    Step(system, 0.016f);
    Step(system, 0.3f);
    for (const Particle* particle : system->GetLiveList()) {
        EXPECT_EQ(particle->mScale.x, particle->mScale.y);
        EXPECT_EQ(particle->mScale.x, particle->mScale.z);
        // The x scale grows from 0.1 to 0.5 at the start towards 1 to 2 at the end, so it has to
        // be above the smallest start value by now.
        EXPECT_GT(particle->mScale.x, 0.1f);
    }
}

TEST_F(ParticleSystemTest, UnknownAreaNamesReadAsSpheres) {
    // A name that isn't recognised falls back to Sphere instead of failing.
    EXPECT_EQ(ParticleSystem::AreaTypeFromName("Circle"), ParticleSystem::Sphere);
    EXPECT_EQ(ParticleSystem::AreaTypeFromName("Line"), ParticleSystem::Line);
    EXPECT_EQ(ParticleSystem::AreaTypeFromName("Point"), ParticleSystem::Point);
}
