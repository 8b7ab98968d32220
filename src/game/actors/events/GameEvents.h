#pragma once
/*
 * The game's event vocabulary: every message that vehicle, enemy, level,
 * menu and HUD components exchange through the EventDispatcher. Each type is
 * a small korb::Event with a payload of plain values; a sender builds one on
 * its stack and triggers it, and it is gone when Trigger returns.
 *
 * The events are kept together in one header because each is only a payload
 * record and every sender and handler needs to agree on the whole set.
 * Payloads that were pointers into the sender's stack are held by value
 * here, so a handler can never read a dangling pointer.
 */
#include "vexlorengine/ecs/Event.h"

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

// Screen animations of the boss's screen.
enum ScreenAnimation : int { ScreenIdle = 0, ScreenDamaged = 1, ScreenDeath = 2, ScreenLaughing = 3 };
// Audio channels of the volume events.
enum VolumeChannel : int { ChannelMaster = 0, ChannelMusic = 1, ChannelEffects = 2 };
// Target kinds of the shooting minigame.
enum TargetType : int { TargetBoard = 0, TargetPlane = 1 };

class AllObjectivesBeaten : public korb::Event {};

class CameraMovementEvent : public korb::Event {
public:
    CameraMovementEvent() = default;
    CameraMovementEvent(bool movePosition, bool moveRotation, const glm::vec3& position, const glm::quat& rotation,
                        float duration)
        : mMovePosition(movePosition), mMoveRotation(moveRotation), mPosition(position), mRotation(rotation),
          mDuration(duration) {}

    bool mMovePosition = false;
    bool mMoveRotation = false;
    glm::vec3 mPosition{0.0f};
    glm::quat mRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float mDuration = 0.0f;
};

class CameraShowcaseEvent : public korb::Event {
public:
    explicit CameraShowcaseEvent(const std::string& name = "") : mName(name) {}
    std::string mName;
};

class ChangeAnimationEvent : public korb::Event {
public:
    explicit ChangeAnimationEvent(int animation = ScreenIdle) : mAnimation(animation) {}
    int mAnimation = ScreenIdle;
};

class ChangeTVWorldEvent : public korb::Event {
public:
    explicit ChangeTVWorldEvent(bool inTVWorld = false) : mInTVWorld(inTVWorld) {}
    bool mInTVWorld = false;
};

class ChangeVolume : public korb::Event {
public:
    ChangeVolume(float volume = 0.0f, int channel = ChannelMaster) : mVolume(volume), mChannel(channel) {}
    float mVolume = 0.0f;
    int mChannel = ChannelMaster;
};

// Spelled with three t's, as level code names it.
class CheckPointSettter : public korb::Event {
public:
    explicit CheckPointSettter(int id = 0) : mId(id) {}
    int mId = 0;
};

class CollectibleTaken : public korb::Event {
public:
    explicit CollectibleTaken(unsigned int id = 0) : mId(id) {}
    unsigned int mId = 0;
};

class CollectiblesHUDUpdate : public korb::Event {
public:
    CollectiblesHUDUpdate(int total = 0, int count = 0) : mTotal(total), mCount(count) {}
    int mTotal = 0;
    int mCount = 0;
};

class CollidingPortalEvent : public korb::Event {
public:
    explicit CollidingPortalEvent(bool inside = false) : mInside(inside) {}
    bool mInside = false;
};

class DamageEvent : public korb::Event {
public:
    explicit DamageEvent(float damage = 0.0f) : mDamage(damage) {}
    float mDamage = 0.0f;
};

class DecorativeDestroyed : public korb::Event {
public:
    explicit DecorativeDestroyed(unsigned int id = 0) : mId(id) {}
    unsigned int mId = 0;
};

// true freezes the vehicle's controls, false frees them.
class DurvoBlockEvent : public korb::Event {
public:
    explicit DurvoBlockEvent(bool block = false) : mBlock(block) {}
    bool mBlock = false;
};

class DurvoDeathEvent : public korb::Event {};

class DurvoLimitDeathEvent : public korb::Event {};

class IncreaseDurvoLifeEvent : public korb::Event {
public:
    explicit IncreaseDurvoLifeEvent(float amount = 0.0f) : mAmount(amount) {}
    float mAmount = 0.0f;
};

// false: every target was destroyed.
class MinigameFinished : public korb::Event {
public:
    explicit MinigameFinished(bool timeRanOut = false) : mTimeRanOut(timeRanOut) {}
    bool mTimeRanOut = false;
};

class MinigameHUDUpdate : public korb::Event {
public:
    MinigameHUDUpdate(int type = TargetBoard, int total = 0, int destroyed = 0)
        : mType(type), mTotal(total), mDestroyed(destroyed) {}
    int mType = TargetBoard;
    int mTotal = 0;
    int mDestroyed = 0;
};

// The area is given on the ground plane as (x, z).
class MissileAttackEvent : public korb::Event {
public:
    MissileAttackEvent() = default;
    MissileAttackEvent(const glm::vec2& areaMin, const glm::vec2& areaMax, const glm::vec3& origin)
        : mAreaMin(areaMin), mAreaMax(areaMax), mOrigin(origin) {}
    glm::vec2 mAreaMin{0.0f};
    glm::vec2 mAreaMax{0.0f};
    glm::vec3 mOrigin{0.0f};
};

class MissileDeactivateEvent : public korb::Event {};

class MuteVolume : public korb::Event {
public:
    MuteVolume(bool mute = false, int channel = ChannelMaster) : mMute(mute), mChannel(channel) {}
    bool mMute = false;
    int mChannel = ChannelMaster;
};

class ObjectiveBeaten : public korb::Event {
public:
    explicit ObjectiveBeaten(unsigned int id = 0) : mId(id) {}
    unsigned int mId = 0;
};

class ObjectivesHUDUpdate : public korb::Event {
public:
    ObjectivesHUDUpdate(int total = 0, int count = 0) : mTotal(total), mCount(count) {}
    int mTotal = 0;
    int mCount = 0;
};

class SetDurvoLifeEvent : public korb::Event {
public:
    explicit SetDurvoLifeEvent(float health = 0.0f) : mHealth(health) {}
    float mHealth = 0.0f;
};

class SettingsOpen : public korb::Event {};

class StartEndingAnimation : public korb::Event {
public:
    StartEndingAnimation() = default;
    StartEndingAnimation(const std::string& nextLevel, const glm::vec3& rotationPoint)
        : mNextLevel(nextLevel), mRotationPoint(rotationPoint) {}
    std::string mNextLevel;
    glm::vec3 mRotationPoint{0.0f};
};

class TargetBeaten : public korb::Event {
public:
    TargetBeaten() = default;
    TargetBeaten(int type, int points, const glm::vec3& position, const glm::vec3& textOffset)
        : mType(type), mPoints(points), mPosition(position), mTextOffset(textOffset) {}
    int mType = TargetBoard;
    int mPoints = 0;
    glm::vec3 mPosition{0.0f};
    glm::vec3 mTextOffset{0.0f};
};

// -1 addresses every target.
class TargetControlEvent : public korb::Event {
public:
    static constexpr int kAllTargets = -1;
    explicit TargetControlEvent(int id = kAllTargets) : mId(id) {}
    int mId = kAllTargets;
};

class TargetDeactiveEvent : public korb::Event {};

// A world position and a world rotation as Euler angles in radians.
class TransformDurvoEvent : public korb::Event {
public:
    TransformDurvoEvent() = default;
    TransformDurvoEvent(const glm::vec3& position, const glm::vec3& rotation)
        : mPosition(position), mRotation(rotation) {}
    glm::vec3 mPosition{0.0f};
    glm::vec3 mRotation{0.0f};
};

class TurretHUDUpdate : public korb::Event {};

// One height per tile of the arena floor, in the floor controller's child
// order. A negative duration means the default rise of 3 s.
class UpdateFloorEvent : public korb::Event {
public:
    static constexpr int kTiles = 25;
    static constexpr float kDefaultDuration = 3.0f;

    UpdateFloorEvent() { mHeights.fill(0.0f); }
    UpdateFloorEvent(const std::array<float, kTiles>& heights, float duration)
        : mHeights(heights), mDuration(duration) {}

    float RiseDuration() const { return mDuration < 0.0f ? kDefaultDuration : mDuration; }

    int mUnused = 0;
    std::array<float, kTiles> mHeights{};
    float mDuration = 0.0f;
};
