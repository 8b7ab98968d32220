#pragma once
/*
 * FinalBoss: the boss of the arena, on the object "FinalBoss". Its embedded
 * state machine scripts the whole fight: the entrance, circling the arena
 * while it opens dart-board targets, fires missiles, reshapes the floor and
 * calls in flying enemies; a damaged cinematic once the three targets are
 * hit; a weak point that costs it a life when a mine touches it; after the
 * third life it sinks, explodes and the final portal is shown.
 *
 * It sleeps (disabled) until the FinalBossActivator wakes it. It is a
 * Reaction so that the death of a flying enemy it spawned can tell it.
 */
#include "game/levels/Reaction.h"
#include "vexlorengine/ecs/ObjectHandle.h"
#include "vexlorengine/ecs/StateMachine.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

class AppearOnScreen;
class BackToIdle;
class DamagedCinematic;
class Death;
class LifeDecreased;
class ObjectPool;
class RotatingAroundIdle;
class WeakPointAppears;

class FinalBoss : public Reaction {
    VEXLOR_COMPONENT(FinalBoss, Reaction)

public:
    static constexpr int kLives = 3;
    static constexpr int kFlyingEnemies = 8;
    static constexpr int kExplosions = 30;
    static constexpr int kMaxAliveEnemies = 2;
    static constexpr const char* kDeathMusic = "VEZOZE_Level_2";
    static constexpr float kDeathMusicFadeIn = 12.0f;

    FinalBoss();
    ~FinalBoss() override;
    void Initialize() override;
    void Awake() override;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    // The death of a flying enemy the boss spawned.
    void Activate() override;
    void Deactivate() override {}

    void SetDamageParticles(bool on);
    void ShowWeakPoint(bool on);
    void SpawnFlyingEnemy();
    void LoseLife();
    void DespawnEnemies();
    // An open dart board with that id was hit: it is struck off this cycle,
    // the circling restarts its target clock and, with the last one, the
    // damaged cinematic begins.
    void TargetHit(int id);

    // The state the machine runs now, or "" before the first update.
    std::string CurrentStateName() const;

    std::vector<int> mTargets;
    ObjectHandle mCamera;
    std::unique_ptr<ObjectPool> mFlyingEnemyPool;
    std::unique_ptr<ObjectPool> mExplosionPool;
    std::unique_ptr<AppearOnScreen> mAppearOnScreen;
    std::unique_ptr<DamagedCinematic> mDamaged;
    std::unique_ptr<RotatingAroundIdle> mRotatingAroundIdle;
    std::unique_ptr<Death> mDeath;
    std::unique_ptr<WeakPointAppears> mWeakPointAppears;
    std::unique_ptr<BackToIdle> mBackToIdle;
    std::unique_ptr<LifeDecreased> mLifeDecreased;
    StateMachine mStateMachine;
    int mLives = kLives;
    float mRadiusOfExplosions = 0.0f;
    int mAliveEnemies = 0;

private:
    void DebugKeys();
    void ReleasePools();
    void ResetTargets();
};
