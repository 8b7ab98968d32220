/*
 * Groups channels and other buses into a tree whose volume and mute combine on the way up to the
 * root. A change to a bus is pushed down by refreshing its channels and those of the buses below
 * it. Spatial settings are handled differently: they are stored and passed to the bus's own
 * channels only, and not to child buses. Channels and children are held by plain pointers, so
 * links must be undone on both sides when either goes.
 */
#include "vexlorengine/audioengine/AudioBus.h"

#include "vexlorengine/audioengine/AudioChannel.h"
#include "vexlorengine/audioengine/AudioSystem.h"

#include <algorithm>

AudioBus::AudioBus(AudioSystem* system, const std::string& name) : mSystem(system), mName(name) {}

// Nothing attached is destroyed. Channels lose their group, child buses become roots, and this bus
// leaves its parent's list so that no pointer to it remains there.
AudioBus::~AudioBus() {
    for (AudioChannel* channel : mChannels) channel->DetachGroup();
    for (AudioBus* child : mChildren) child->mParent = nullptr;
    mChannels.clear();
    mChildren.clear();
    Detach();
}

void AudioBus::SetVolume(float volume) {
    // Negative values become 0, while values above 1 are kept and amplify.
    mVolume = std::max(0.0f, volume);
    RefreshChannels();
}

void AudioBus::SetMute(bool mute) {
    mMute = mute;
    RefreshChannels();
}

void AudioBus::SetPaused(bool paused) {
    // Has to run over the whole subtree while the old pause state still holds; the refresh
    // afterwards applies the new one.
    CatchUpChannels();
    mPaused = paused;
    RefreshChannels();
}

void AudioBus::Stop() {
    // Copies: stopping a channel may lead its owner to change these lists.
    const std::vector<AudioChannel*> channels = mChannels;
    for (AudioChannel* channel : channels) channel->Stop();
    const std::vector<AudioBus*> children = mChildren;
    for (AudioBus* child : children) child->Stop();
}

// Moves child under this bus. Adding a bus that is already a direct child succeeds without listing
// it twice.
AudioResult AudioBus::AddGroup(AudioBus* child, bool propagateClock) {
    (void)propagateClock;
    if (!child || child == this) return AudioResult::InvalidParam;
    // Refuses a bus that stands above this one. Such a link would close a loop, and the walks
    // along mParent would never end.
    for (const AudioBus* above = this; above; above = above->mParent) {
        if (above == child) return AudioResult::InvalidParam;
    }
    if (child->mParent == this) return AudioResult::Ok;
    child->Detach();
    child->mParent = this;
    mChildren.push_back(child);
    // The child's channels now play through the volumes and mutes of the new parents.
    child->RefreshChannels();
    return AudioResult::Ok;
}

// A null argument keeps the stored value, and both stored values are then sent to the channels.
AudioResult AudioBus::Set3DAttributes(const glm::vec3* position, const glm::vec3* velocity) {
    if (position) mPosition = *position;
    if (velocity) mVelocity = *velocity;
    mHasPosition = true;
    for (AudioChannel* channel : mChannels) channel->Set3DAttributes(&mPosition, &mVelocity);
    return AudioResult::Ok;
}

AudioResult AudioBus::Set3DMinMaxDistance(float minDistance, float maxDistance) {
    mMinDistance = minDistance;
    mMaxDistance = maxDistance;
    mHasDistances = true;
    for (AudioChannel* channel : mChannels) channel->Set3DMinMaxDistance(minDistance, maxDistance);
    return AudioResult::Ok;
}

AudioResult AudioBus::Set3DConeSettings(float insideAngle, float outsideAngle, float outsideVolume) {
    mCone[0] = insideAngle;
    mCone[1] = outsideAngle;
    mCone[2] = outsideVolume;
    mHasCone = true;
    for (AudioChannel* channel : mChannels) channel->Set3DConeSettings(insideAngle, outsideAngle, outsideVolume);
    return AudioResult::Ok;
}

// Both clocks read the system's clock, so a bus has no time offset from its parent; without a
// system they are 0.
void AudioBus::GetDSPClock(uint64_t* clock, uint64_t* parentClock) const {
    const uint64_t now = mSystem ? mSystem->GetDSPClock() : 0;
    if (clock) *clock = now;
    if (parentClock) *parentClock = now;
}

// Multiplies the volumes from here to the root: 0.5 under a parent at 0.8 gives 0.4. One muted bus
// on the way silences the result without changing a stored volume.
float AudioBus::GetEffectiveGain() const {
    float gain = 1.0f;
    for (const AudioBus* bus = this; bus; bus = bus->mParent) {
        if (bus->mMute) return 0.0f;
        gain *= bus->mVolume;
    }
    return gain;
}

void AudioBus::CatchUpChannels() {
    for (AudioChannel* channel : mChannels) channel->CatchUp();
    for (AudioBus* child : mChildren) child->CatchUpChannels();
}

// The channel must not already be on a bus, since it is not removed from an earlier list here. A
// late channel receives the spatial settings the bus was given before.
void AudioBus::AttachChannel(AudioChannel* channel) {
    channel->mGroup = this;
    mChannels.push_back(channel);
    ApplySpatialTo(channel);
}

void AudioBus::DetachChannel(AudioChannel* channel) {
    mChannels.erase(std::remove(mChannels.begin(), mChannels.end(), channel), mChannels.end());
    // Cleared only if it still points here, so a channel that has since moved to another bus keeps
    // its new group.
    if (channel->mGroup == this) channel->mGroup = nullptr;
}

void AudioBus::Detach() {
    if (!mParent) return;
    auto& siblings = mParent->mChildren;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    mParent = nullptr;
}

void AudioBus::RefreshChannels() {
    // Works on a copy, so the loop stays valid if a refresh changes the channel list.
    const std::vector<AudioChannel*> channels = mChannels;
    for (AudioChannel* channel : channels) channel->Refresh();
    for (AudioBus* child : mChildren) child->RefreshChannels();
}

// Passes on only what was set on the bus; otherwise the defaults stored here would overwrite the
// channel's own settings.
void AudioBus::ApplySpatialTo(AudioChannel* channel) const {
    if (mHasPosition) channel->Set3DAttributes(&mPosition, &mVelocity);
    if (mHasDistances) channel->Set3DMinMaxDistance(mMinDistance, mMaxDistance);
    if (mHasCone) channel->Set3DConeSettings(mCone[0], mCone[1], mCone[2]);
}
