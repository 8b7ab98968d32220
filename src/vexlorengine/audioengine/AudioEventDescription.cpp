/*
 * Looks up an event's parameters by index or name and makes playable instances, which take their
 * system from the event's bank.
 */
#include "vexlorengine/audioengine/AudioEventDescription.h"

#include "vexlorengine/audioengine/AudioBank.h"
#include "vexlorengine/audioengine/AudioEventInstance.h"

AudioResult AudioEventDescription::GetParameterDescriptionByIndex(int index, AudioParameterDescription& out) const {
    if (index < 0 || index >= GetParameterDescriptionCount()) return AudioResult::InvalidParam;
    out = mParameters[static_cast<std::size_t>(index)];
    return AudioResult::Ok;
}

const AudioParameterDescription* AudioEventDescription::FindParameter(const std::string& name) const {
    for (const AudioParameterDescription& parameter : mParameters) {
        if (parameter.mName == name) return &parameter;
    }
    return nullptr;
}

// Any instance already in out is destroyed first, so out is null on failure. Plain new is used
// because the instance's constructor is private to its friends.
AudioResult AudioEventDescription::CreateInstance(std::unique_ptr<AudioEventInstance>& out) {
    out.reset();
    if (!mBank || !mBank->GetSystem()) return AudioResult::NotInitialized;
    out.reset(new AudioEventInstance(mBank->GetSystem(), this));
    return AudioResult::Ok;
}
