#pragma once
// The vehicle's test level with the enemies' collision pairs switched on
// and the "TurretBullet" archetype loaded, plus helpers that touch an enemy
// with a tagged object the way the collision pass does.
#include "VehicleFixture.h"

#include "vexlorengine/graphics/ParticleSystem.h"

class EnemyTest : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        // Enemy with player, player bullets, floor and mine; enemy bullets
        // with player and floor; ray casts see player and floor; triggers
        // see the player.
        CollisionSystem::Instance()->mPairs.insert(CollisionSystem::Instance()->mPairs.end(),
                                                   {{5, 1, true}, {5, 2, true}, {5, 3, true}, {5, 12, true},
                                                    {6, 1, true}, {6, 3, true}, {7, 1, true}, {7, 3, true},
                                                    {10, 1, true}});
        LoadArchetype("TurretBullet");
    }

    // An object tagged tag with a small box, for direct contact calls.
    Collider* Toucher(const std::string& name, const std::string& tag, uint64_t group = 2) {
        GameObject* object = Make(name, nullptr, glm::vec3(0.0f, -50.0f, 0.0f));
        if (!tag.empty()) object->mTag.AddTag(tag);
        return AddBox(object, group, glm::vec3(0.2f));
    }

    Collider* PlayerBullet() { return Toucher("DurvoBullet", "DurvoBullet"); }

    ParticleSystem* AddParticles(GameObject* object, bool active) {
        return Attach<ParticleSystem>(object, [active](ParticleSystem& p) {
            p.mActive = active;
            p.mNumberParticlesTotal = 10;
        });
    }

    template <class F>
    void FramesWhile(int limit, F condition) {
        for (int i = 0; i < limit && condition(); ++i) Frame();
    }
};
