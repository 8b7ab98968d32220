#pragma once
/*
 * SoundSource: plays a sound by name (SourceType 0) or an event by path
 * (SourceType 1) at its object's place, on the bus SoundType (0 "Music",
 * 1 "SFX"). Game code calls PlaySound or PlayEvent; to stop or ask about
 * it, use BaseAudioEngine with mId. Nothing plays by itself at level start.
 * Destroying the source stops what it plays, except a one-shot.
 *
 * File form: "name", "paused", "mute", "volume", "mLoopCount", "Debug",
 * "SourceType", "SoundType", "ScopeDistance[0..1]", "ConeSettings[0..2]",
 * "Parameters" and "EventParameters" [{"name", "value", "minimum",
 * "maximum"}].
 */
#include "vexlorengine/audioengine/EventParameter.h"
#include "vexlorengine/ecs/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

class Transform;

class SoundSource : public Component {
    VEXLOR_COMPONENT(SoundSource, Component)

public:
    static constexpr int32_t kSound = 0;
    static constexpr int32_t kEvent = 1;

    ~SoundSource() override;
    void Initialize() override;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    void PlaySound();
    // The sound once where the object is now, on a channel the source does
    // not keep: it plays out when the object goes first (a bullet that a
    // target destroys on contact). It does not follow the object.
    void PlayOneShot();
    void PlayEvent();
    void Update3DAttributes();
    void PushEventParameters();
    void PullEventParameters();

    std::string name;
    int32_t mId = 0;
    float volume = 0.0f;
    bool mute = false;
    bool paused = false;
    int32_t mLoopCount = 0;
    bool Debug = false;
    int32_t SourceType = kSound;
    int32_t SoundType = 1;
    float ScopeDistance[2] = {0.0f, 0.0f};
    float ConeSettings[3] = {0.0f, 0.0f, 0.0f};
    int32_t Parameters = 0;
    std::vector<EventParameter> EventParameters;
    bool mRouting = false;
    Transform* mTransform = nullptr;
    glm::vec3 mPreviousPosition{0.0f};

private:
    // Position now and velocity since the last call, in units per second.
    void TakeMotion(glm::vec3& position, glm::vec3& velocity);
    void RouteEvent();
    void UpdateEvent3D();
    void DrawDebugSpheres() const;
    void StopPlaying();
    void EditSoundPanel();
    void EditEventPanel();
};
