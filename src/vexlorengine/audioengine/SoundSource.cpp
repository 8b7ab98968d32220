/*
 * Plays one named sound or event from a game object and makes it follow that object. The id in mId
 * names a channel or an event instance depending on SourceType, so whatever is playing has to be
 * stopped before the type changes. PlaySound and PlayEvent start the playback paused, set it up
 * and then apply the stored pause state; Update moves it each frame, with the velocity taken from
 * mPreviousPosition. The same fields are saved, loaded and edited here, and an event's parameters
 * are carried between the stored list and the copies kept with its instance.
 */
#include "vexlorengine/audioengine/SoundSource.h"

#include "vexlorengine/audioengine/AudioBus.h"
#include "vexlorengine/audioengine/AudioChannel.h"
#include "vexlorengine/audioengine/AudioImplementation.h"
#include "vexlorengine/audioengine/AudioJson.h"
#include "vexlorengine/audioengine/BaseAudioEngine.h"
#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/LineRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <iostream>

namespace {
BaseAudioEngine& Engine() { return *BaseAudioEngine::Instance(); }
AudioImplementation& Impl() { return *AudioImplementation::Instance(); }

// The index is the stored SoundType, which is also the bus number: 0 for Music, 1 for SFX.
const char* const kSoundTypes[] = {"Music", "SFX"};
const char* const kSourceTypes[] = {"Sound", "Event"};
const char* const kWhere = "SoundSource";
}  // namespace

// Ends what mId names. Sounds started by PlayOneShot are not tracked and play on to their end.
SoundSource::~SoundSource() { StopPlaying(); }

// Taking the present position as the previous one keeps the first velocity from being measured
// from the origin. Without an owner there is no transform, and the methods that use one fall back
// or return.
void SoundSource::Initialize() {
    mRouting = false;
    mTransform = mOwner ? &mOwner->mTransform : nullptr;
    if (mTransform) mPreviousPosition = mTransform->mWorldPosition;
}

// Reads the position and moves mPreviousPosition up to it, so it should run once a frame: a second
// call in the same frame would measure no movement. Half a unit in 0.016 seconds gives 31.25 units
// per second.
void SoundSource::TakeMotion(glm::vec3& position, glm::vec3& velocity) {
    position = mTransform ? mTransform->mWorldPosition : glm::vec3(0.0f);
    // Displacement over the frame time gives units per second, what the
    // layer's Doppler expects; a frame of length 0 has no velocity.
    const float dt = FrameRateController::Instance()->mDt;
    velocity = dt > 0.0f ? (position - mPreviousPosition) / dt : glm::vec3(0.0f);
    mPreviousPosition = position;
}

// Does nothing while the source's own channel still plays, so one source holds at most one tracked
// channel.
void SoundSource::PlaySound() {
    if (name == "Choose Sound" || Engine().IsChannelPlaying(mId)) return;
    mId = Engine().PlaySound(name, 0.0f, mLoopCount, SoundType);
    // The last 3D update may lie far back (nothing played since, or never):
    // the way the object went since then is no motion of this sound, and its
    // Doppler shift would put a short sound a fifth lower.
    if (mTransform) mPreviousPosition = mTransform->mWorldPosition;
    // The channel starts paused and at volume 0. It is placed, muted and given its volume before
    // the pause state is applied, so nothing is heard from the wrong place or at the wrong level.
    Update3DAttributes();
    Engine().SetChannelMute(mId, mute);
    Engine().SetChannelVolume(mId, volume);
    Engine().SetChannelPaused(mId, paused);
}

// Starts a separate channel whose id is not kept in mId, so several can overlap and StopPlaying
// does not reach them. Events are left out.
void SoundSource::PlayOneShot() {
    if (SourceType != kSound || name == "Choose Sound") return;
    // A channel nobody keeps must end by itself.
    const int32_t id = Engine().PlaySound(name, 0.0f, std::max(0, mLoopCount), SoundType);
    AudioChannel* channel = Impl().FindChannel(id);
    if (!channel) return;
    const glm::vec3 position = mTransform ? mTransform->mWorldPosition : glm::vec3(0.0f);
    // Update moves only the channel in mId, so this one stays where it was started and is given no
    // velocity.
    const glm::vec3 still(0.0f);
    channel->Set3DAttributes(&position, &still);
    channel->Set3DMinMaxDistance(ScopeDistance[0], ScopeDistance[1]);
    // Inner angle, outer angle and outer volume, in that order.
    channel->Set3DConeSettings(ConeSettings[0], ConeSettings[1], ConeSettings[2]);
    Engine().SetChannelMute(id, mute);
    Engine().SetChannelVolume(id, volume);
    Engine().SetChannelPaused(id, paused);
}

// Starts the event and puts its channel group under the Music or SFX bus. While mRouting is set an
// earlier start is still being routed, and the call does nothing.
void SoundSource::PlayEvent() {
    if (name == "Choose Event" || mRouting) return;
    mId = Engine().PlayEvent(name);
    // No instance was started, so there is nothing to route and mRouting stays false.
    if (mId == -1) return;
    Engine().SetEventVolume(mId, volume);
    Engine().SetEventPaused(mId, paused);
    mRouting = true;
    // The group is attached at once if the instance can already give it. mRouting stays set either
    // way, so RouteEvent attaches it again, or for the first time, in a later Update.
    EventInstanceEntry* entry = Impl().FindEventInstance(mId);
    AudioBus* group = nullptr;
    if (entry && entry->mInstance->GetChannelGroup(&group) == AudioResult::Ok && group) {
        if (AudioBus* bus = Impl().GetBus(BaseAudioEngine::BusName(SoundType))) bus->AddGroup(group, true);
    }
}

// Returns before TakeMotion when nothing plays, so mPreviousPosition is not kept up to date in
// silence; PlaySound therefore sets it again before it calls this.
void SoundSource::Update3DAttributes() {
    AudioChannel* channel = Impl().FindChannel(mId);
    if (!channel || !channel->IsPlaying()) return;
    glm::vec3 position;
    glm::vec3 velocity;
    TakeMotion(position, velocity);
    channel->Set3DAttributes(&position, &velocity);
    channel->Set3DMinMaxDistance(ScopeDistance[0], ScopeDistance[1]);
    channel->Set3DConeSettings(ConeSettings[0], ConeSettings[1], ConeSettings[2]);
}

// A waiting event is routed before it is moved. Positions are pushed even when the object stands
// still, because the velocity has to fall back to zero.
void SoundSource::Update() {
    if (SourceType == kEvent && mRouting) RouteEvent();
    if (SourceType == kSound) {
        Update3DAttributes();
    } else if (Engine().IsEventPlaying(mId)) {
        UpdateEvent3D();
    }
    if (Debug) DrawDebugSpheres();
}

// Returns with mRouting still set when the instance or its group cannot be had, so the next Update
// tries again.
void SoundSource::RouteEvent() {
    EventInstanceEntry* entry = Impl().FindEventInstance(mId);
    if (!entry) return;
    AudioBus* group = nullptr;
    if (entry->mInstance->GetChannelGroup(&group) != AudioResult::Ok || !group) return;
    if (AudioBus* bus = Impl().GetBus(BaseAudioEngine::BusName(SoundType))) bus->AddGroup(group, true);
    mRouting = false;
}

// Gives the motion to the instance and to its channel group; distances and cone go to the group
// alone. Without a transform the position and velocity are zero and the orientation keeps its
// defaults.
void SoundSource::UpdateEvent3D() {
    EventInstanceEntry* entry = Impl().FindEventInstance(mId);
    if (!entry) return;
    AudioAttributes3D attributes;
    // Called once and the result used for both, since a second call would yield a velocity of
    // zero.
    TakeMotion(attributes.mPosition, attributes.mVelocity);
    if (mTransform) {
        attributes.mForward = mTransform->mForward;
        attributes.mUp = mTransform->mUp;
    }
    AudioEventInstance* instance = entry->mInstance.get();
    instance->Set3DAttributes(attributes);
    instance->SetListenerMask(0);
    AudioBus* group = nullptr;
    if (instance->GetChannelGroup(&group) == AudioResult::Ok && group) {
        group->Set3DAttributes(&attributes.mPosition, &attributes.mVelocity);
        group->Set3DMinMaxDistance(ScopeDistance[0], ScopeDistance[1]);
        group->Set3DConeSettings(ConeSettings[0], ConeSettings[1], ConeSettings[2]);
    }
}

// For a sound, green marks the minimum distance and red the maximum. An event gets one blue sphere
// with a fixed radius of 10, whatever ScopeDistance holds.
void SoundSource::DrawDebugSpheres() const {
    if (!mTransform) return;
    LineRenderer* lines = LineRenderer::Instance();
    const glm::vec3 centre = mTransform->mWorldPosition;
    if (SourceType == kSound) {
        lines->DrawWireSphere(centre, ScopeDistance[0], glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
        lines->DrawWireSphere(centre, ScopeDistance[1], glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    } else {
        lines->DrawWireSphere(centre, 10.0f, glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    }
}

// Sends the stored values to a newly started instance, the opposite way to PullEventParameters.
// Without an instance only the count in Parameters is brought up to date.
void SoundSource::PushEventParameters() {
    Parameters = Engine().GetEventParameterCount(name);
    EventInstanceEntry* entry = Impl().FindEventInstance(mId);
    if (!entry || Parameters <= 0) return;
    // Entries are paired by index, so the shortest of the three lengths sets the limit: a count of
    // 3 with two stored values and three copies sends two.
    const std::size_t count =
        std::min({static_cast<std::size_t>(Parameters), EventParameters.size(), entry->mParameters.size()});
    for (std::size_t i = 0; i < count; ++i) {
        const EventParameter& source = EventParameters[i];
        AudioParameterDescription& copy = entry->mParameters[i];
        copy.mName = source.name;
        copy.mDefaultValue = source.value;
        copy.mMinimum = source.minimum;
        copy.mMaximum = source.maximum;
        Engine().SetEventParameter(mId, copy.mName, copy.mDefaultValue);
    }
}

// Rebuilds the stored list from the copies kept with the instance, replacing any edited values.
// The event must already have been started; without an instance the list is left empty.
void SoundSource::PullEventParameters() {
    EventParameters.clear();
    Parameters = Engine().GetEventParameterCount(name);
    EventInstanceEntry* entry = Impl().FindEventInstance(mId);
    if (!entry) return;
    for (const AudioParameterDescription& description : entry->mParameters) {
        EventParameters.push_back({description.mName, description.mMinimum, description.mMaximum,
                                   description.mDefaultValue});
    }
}

// SourceType decides how mId is read, so call this before changing the type. Events are stopped
// with mode 1, at once and without a fade.
void SoundSource::StopPlaying() {
    if (SourceType == kSound) {
        if (Engine().IsChannelPlaying(mId)) Engine().StopChannel(mId);
    } else if (Engine().IsEventPlaying(mId)) {
        Engine().StopEvent(mId, 1);
    }
}

// The brackets in keys such as "ScopeDistance[0]" are part of a flat key, not an index into an
// array. FromJson reads the same names.
void SoundSource::ToJson(Json::Value& value) {
    value["name"] = name;
    value["paused"] = paused;
    value["mute"] = mute;
    value["volume"] = static_cast<double>(volume);
    value["mLoopCount"] = mLoopCount;
    value["Debug"] = Debug;
    value["SourceType"] = SourceType;
    value["SoundType"] = SoundType;
    value["ScopeDistance[0]"] = static_cast<double>(ScopeDistance[0]);
    value["ScopeDistance[1]"] = static_cast<double>(ScopeDistance[1]);
    value["ConeSettings[0]"] = static_cast<double>(ConeSettings[0]);
    value["ConeSettings[1]"] = static_cast<double>(ConeSettings[1]);
    value["ConeSettings[2]"] = static_cast<double>(ConeSettings[2]);
    value["Parameters"] = Parameters;
    // Made an array from the start, so a source without parameters saves an empty list and not
    // null.
    Json::Value list(Json::arrayValue);
    // A negative count is raised to 0 before the cast, since -1 as an unsigned size would be huge
    // and let every stored entry through.
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(0, Parameters)), EventParameters.size());
    for (std::size_t i = 0; i < count; ++i) {
        Json::Value item;
        item["name"] = EventParameters[i].name;
        item["value"] = static_cast<double>(EventParameters[i].value);
        item["minimum"] = static_cast<double>(EventParameters[i].minimum);
        item["maximum"] = static_cast<double>(EventParameters[i].maximum);
        list.append(item);
    }
    value["EventParameters"] = list;
}

// Only fills the fields and starts nothing. A channel or event that is already playing keeps its
// old values until something pushes the new ones.
void SoundSource::FromJson(Json::Value& value) {
    const Json::Value& v = value;
    name = AudioJson::ReadString(v, "name", std::string(), kWhere);
    paused = AudioJson::ReadBool(v, "paused", false, kWhere);
    mute = AudioJson::ReadBool(v, "mute", false, kWhere);
    volume = AudioJson::ReadFloat(v, "volume", 0.0f, kWhere);
    mLoopCount = AudioJson::ReadInt(v, "mLoopCount", 0, kWhere);
    Debug = AudioJson::ReadBool(v, "Debug", false, kWhere);
    SourceType = AudioJson::ReadInt(v, "SourceType", 0, kWhere);
    SoundType = AudioJson::ReadInt(v, "SoundType", 0, kWhere);
    ScopeDistance[0] = AudioJson::ReadFloat(v, "ScopeDistance[0]", 0.0f, kWhere);
    ScopeDistance[1] = AudioJson::ReadFloat(v, "ScopeDistance[1]", 0.0f, kWhere);
    ConeSettings[0] = AudioJson::ReadFloat(v, "ConeSettings[0]", 0.0f, kWhere);
    ConeSettings[1] = AudioJson::ReadFloat(v, "ConeSettings[1]", 0.0f, kWhere);
    ConeSettings[2] = AudioJson::ReadFloat(v, "ConeSettings[2]", 0.0f, kWhere);
    // Kept at 0 or above so that the cast to an unsigned index in the loop below cannot wrap.
    Parameters = std::max(0, AudioJson::ReadInt(v, "Parameters", 0, kWhere));
    // Read again (an archetype refresh), the list is rebuilt, not doubled.
    EventParameters.clear();
    // Both choices are references to existing values, so nothing is copied. A missing list becomes
    // null, which is passed over without the message that a wrong type gets.
    const Json::Value& list = AudioJson::Has(v, "EventParameters") ? v["EventParameters"] : Json::Value::nullSingleton();
    if (!list.isNull() && !list.isArray()) {
        std::cout << kWhere << ": \"EventParameters\" is not an array; it is ignored" << std::endl;
    }
    const Json::ArrayIndex stored = list.isArray() ? list.size() : 0;
    // Stops at the smaller of the two counts: 3 declared with five stored reads three, and with
    // two stored reads two.
    for (Json::ArrayIndex i = 0; i < static_cast<Json::ArrayIndex>(Parameters) && i < stored; ++i) {
        const Json::Value& item = list[i];
        EventParameters.push_back({AudioJson::ReadString(item, "name", std::string(), kWhere),
                                   AudioJson::ReadFloat(item, "minimum", 0.0f, kWhere),
                                   AudioJson::ReadFloat(item, "maximum", 0.0f, kWhere),
                                   AudioJson::ReadFloat(item, "value", 0.0f, kWhere)});
    }
}

// The two type choices come first because they decide which panel follows. The text after ## in a
// label belongs to the widget's id and is not shown.
void SoundSource::Edit() {
    // The file may hold any integer, so the index for the label is clamped; a stored 7 shows as
    // "SFX". The field itself changes only when an entry is picked.
    const int soundType = std::clamp(SoundType, 0, 1);
    if (ImGui::BeginCombo("Sound Type##SoundSource", kSoundTypes[soundType])) {
        for (int i = 0; i < 2; ++i) {
            if (ImGui::Selectable(kSoundTypes[i], i == soundType)) {
                SoundType = i;
                // The bus is chosen when playback starts, so what is playing is stopped and the
                // new type counts from the next start.
                StopPlaying();
            }
        }
        ImGui::EndCombo();
    }
    const int sourceType = std::clamp(SourceType, 0, 1);
    if (ImGui::BeginCombo("Source Type##SoundSource", kSourceTypes[sourceType])) {
        if (ImGui::Selectable(kSourceTypes[kSound], sourceType == kSound)) {
            // The old kind is stopped while mId still names it. The name then becomes the
            // placeholder that the play methods refuse, because a sound name is no event path, nor
            // the other way round.
            if (Engine().IsEventPlaying(mId)) Engine().StopEvent(mId, 1);
            name = "Choose Sound";
            SourceType = kSound;
        }
        if (ImGui::Selectable(kSourceTypes[kEvent], sourceType == kEvent)) {
            if (Engine().IsChannelPlaying(mId)) Engine().StopChannel(mId);
            name = "Choose Event";
            SourceType = kEvent;
        }
        ImGui::EndCombo();
    }
    if (SourceType == kEvent) {
        EditEventPanel();
    } else {
        EditSoundPanel();
    }
    ImGui::Separator();
    ImGui::NewLine();
    ImGui::Checkbox("Debug Spheres##SoundSource", &Debug);
    if (SourceType == kEvent) {
        ImGui::Text("Event properties can be only changed in the app!");
        return;
    }
    // These edits are only stored; Update3DAttributes hands them to the channel on its next run.
    ImGui::InputFloat2("Min/Max Distances##SoundSource", ScopeDistance, "%.3f");
    ImGui::InputFloat2("Inner/Outer Cone Angles##SoundSource", ConeSettings, "%.3f");
    ImGui::SliderFloat("Outer Volume##SoundSource", &ConeSettings[2], 0.0f, 1.0f, "%.3f");
}

// Picking another sound stops the current one but does not start the new one; that waits for the
// Play button.
void SoundSource::EditSoundPanel() {
    if (ImGui::BeginCombo("Music##SoundSource", name.c_str())) {
        for (const auto& sound : Impl().mSounds) {
            const bool selected = sound.first == name;
            if (ImGui::Selectable(sound.first.c_str(), selected)) {
                if (Engine().IsChannelPlaying(mId)) Engine().StopChannel(mId);
                name = sound.first;
            }
            if (selected) ImGui::SetItemDefaultFocus();
        }
        ImGui::EndCombo();
    }
    ImGui::NewLine();
    ImGui::Separator();
    const bool playing = Engine().IsChannelPlaying(mId);
    if (ImGui::Button("Play##SoundSource", ImVec2(50, 20)) && !playing) PlaySound();
    ImGui::SameLine();
    if (ImGui::Button("Stop##SoundSource", ImVec2(50, 20)) && playing) Engine().StopChannel(mId);
    ImGui::SameLine();
    // Playback is asked for again instead of using the earlier answer, as the buttons above may
    // have started or stopped the channel. With nothing playing the value is kept for the next
    // PlaySound.
    if (ImGui::Checkbox("Pause##SoundSource", &paused) && Engine().IsChannelPlaying(mId)) {
        Engine().SetChannelPaused(mId, paused);
    }
    ImGui::SameLine();
    if (ImGui::Checkbox("Mute##SoundSource", &mute) && Engine().IsChannelPlaying(mId)) {
        Engine().SetChannelMute(mId, mute);
    }
    if (ImGui::SliderFloat("Volume##SoundSource", &volume, 0.0f, 1.0f, "%.3f") && Engine().IsChannelPlaying(mId)) {
        Engine().SetChannelVolume(mId, volume);
    }
    // Passed on only when a sound starts, so a change does not touch the one now playing. -1 loops
    // forever and 0 plays once.
    ImGui::SliderInt("Loop Count Sound##SoundSource", &mLoopCount, -1, 5, "%d");
}

// Picking an event and pressing Play move parameters in opposite directions: picking takes the new
// event's values into the list, Play sends the edited list to the new instance.
void SoundSource::EditEventPanel() {
    if (ImGui::BeginCombo("Event##SoundSource", name.c_str())) {
        for (const auto& event : Impl().mEvents) {
            const bool selected = event.first == name;
            if (ImGui::Selectable(event.first.c_str(), selected)) {
                Engine().StopEvent(mId, 1);
                name = event.first;
                // The names and ranges come from the instance, so the event has to be started
                // before its parameters can be pulled.
                PlayEvent();
                PullEventParameters();
            }
            if (selected) ImGui::SetItemDefaultFocus();
        }
        ImGui::EndCombo();
    }
    ImGui::NewLine();
    ImGui::Separator();
    ImGui::NewLine();
    const bool playing = Engine().IsEventPlaying(mId);
    if (ImGui::Button("Play##SoundSource") && !playing) {
        PlayEvent();
        // A new instance begins with its own defaults, so the values set with the sliders are sent
        // to it again.
        PushEventParameters();
    }
    ImGui::SameLine();
    if (ImGui::Button("Stop##SoundSource") && playing) Engine().StopEvent(mId, 1);
    if (ImGui::SliderFloat("Volume##SoundSource", &volume, 0.0f, 1.0f, "%.3f") && Engine().IsEventPlaying(mId)) {
        Engine().SetEventVolume(mId, volume);
    }
    ImGui::NewLine();
    ImGui::Separator();
    ImGui::NewLine();
    ImGui::Text("Parameters : ");
    ImGui::SameLine();
    ImGui::Text("%d", Parameters);
    for (EventParameter& parameter : EventParameters) {
        // The slider has already written the new value into the stored list when this returns
        // true. It is therefore kept even without an instance, and the next Play sends it.
        if (!ImGui::SliderFloat(parameter.name.c_str(), &parameter.value, parameter.minimum, parameter.maximum,
                                "%.3f")) {
            continue;
        }
        EventInstanceEntry* entry = Impl().FindEventInstance(mId);
        if (!entry) continue;
        // The copy is found by name and kept in step, so a later PullEventParameters on this
        // instance returns the edited value and not the old default.
        for (AudioParameterDescription& copy : entry->mParameters) {
            if (copy.mName == parameter.name) copy.mDefaultValue = parameter.value;
        }
        Engine().SetEventParameter(mId, parameter.name, parameter.value);
    }
}
