/*
 * Turns a JSON bank file into event descriptions and the decoded sounds they play. Load reads the
 * file, Read checks its outer shape, and ReadEvent builds one event at a time with ReadSounds and
 * ReadParameters. Errors in the outer shape fail the load, while errors inside an entry cost only
 * that entry or the part concerned. The bank owns both events and sounds; events hold plain
 * pointers into mSounds, where each file is kept once and shared.
 */
#include "vexlorengine/audioengine/AudioBank.h"

#include "vexlorengine/audioengine/AudioEventDescription.h"
#include "vexlorengine/audioengine/AudioJson.h"
#include "vexlorengine/audioengine/AudioMode.h"
#include "vexlorengine/audioengine/AudioSound.h"
#include "vexlorengine/audioengine/AudioSystem.h"
#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/JsonFile.h"

#include <algorithm>
#include <iostream>

namespace {
// Event sounds may loop; the event's "Loop" decides whether they do.
constexpr unsigned kEventSoundMode =
    AudioMode::kLoop | AudioMode::kSpatial | AudioMode::kSample | AudioMode::kLinearRolloff;

// Keeps the failure detail to a single line when the parser's message spans several.
std::string FirstLine(const std::string& text) {
    const std::size_t end = text.find('\n');
    return end == std::string::npos ? text : text.substr(0, end);
}
}  // namespace

// The directory keeps its trailing slash so that file names can be appended directly:
// "Banks/Level.bank" gives "Banks/". A path without a slash gives an empty directory.
AudioBank::AudioBank(AudioSystem* system, const std::string& path)
    : mSystem(system), mPath(FileSystem::NativePath(path)) {
    const std::size_t slash = mPath.find_last_of('/');
    mDirectory = slash == std::string::npos ? std::string() : mPath.substr(0, slash + 1);
}

// The order matters: the system lets go of the events while they still exist, and the events go
// before the sounds they point to.
AudioBank::~AudioBank() {
    if (mSystem) mSystem->ForgetBankEvents(this);
    mEvents.clear();
    mSounds.clear();
}

// The system destroys this object during the call, so neither the bank nor a pointer to its events
// or sounds may be used afterwards.
AudioResult AudioBank::Unload() {
    if (!mSystem) return AudioResult::NotInitialized;
    return mSystem->DestroyBank(this);
}

// Replaces what out held. The pointers stay owned by the bank and are valid only as long as it
// lives.
AudioResult AudioBank::GetEventList(std::vector<AudioEventDescription*>& out) const {
    out.clear();
    for (const auto& event : mEvents) out.push_back(event.get());
    return AudioResult::Ok;
}

// An exact, case-sensitive match. ReadEvent also uses it to find duplicates, which works because
// each accepted event is in mEvents before the next entry is read.
AudioEventDescription* AudioBank::FindEvent(const std::string& path) const {
    for (const auto& event : mEvents) {
        if (event->GetPath() == path) return event.get();
    }
    return nullptr;
}

AudioResult AudioBank::Load(std::string* detail) {
    Json::Value root;
    std::string error;
    switch (JsonFile::Read(mPath, root, &error)) {
    case JsonReadResult::CannotOpen:
        if (detail) *detail = "cannot open " + mPath;
        return AudioResult::FileNotFound;
    case JsonReadResult::ParseError:
        if (detail) *detail = mPath + " is not valid JSON: " + FirstLine(error);
        return AudioResult::FileBad;
    case JsonReadResult::Ok:
        break;
    }
    return Read(root, detail);
}

AudioResult AudioBank::Read(const Json::Value& root, std::string* detail) {
    if (!root.isObject()) {
        if (detail) *detail = mPath + " is not a bank (the file must hold a JSON object)";
        return AudioResult::FileBad;
    }
    // A bank without "Events" is valid and simply empty.
    if (!AudioJson::Has(root, "Events")) return AudioResult::Ok;
    const Json::Value& events = root["Events"];
    if (!events.isArray()) {
        if (detail) *detail = mPath + " is not a bank (\"Events\" must be an array)";
        return AudioResult::FileBad;
    }
    for (Json::ArrayIndex i = 0; i < events.size(); ++i) ReadEvent(events[i], static_cast<int>(i));
    return AudioResult::Ok;
}

// The index in the messages is the entry's zero-based place in the file and counts skipped entries
// too, so it can be higher than the event's place in mEvents.
void AudioBank::ReadEvent(const Json::Value& entry, int index) {
    const std::string where = "Bank " + mPath + ", event " + std::to_string(index);
    if (!entry.isObject() || !entry.isMember("Path") || !entry["Path"].isString() ||
        entry["Path"].asString().empty()) {
        std::cout << where << ": no \"Path\" string; the event is skipped" << std::endl;
        return;
    }
    const std::string path = entry["Path"].asString();
    if (FindEvent(path)) {
        std::cout << where << ": \"" << path << "\" is listed twice; the later one is skipped" << std::endl;
        return;
    }
    auto event = std::make_unique<AudioEventDescription>(this, path);
    const std::string named = where + " (" + path + ")";
    event->mLoop = AudioJson::ReadBool(entry, "Loop", false, named);
    // Negative volumes and fade times become 0; there is no upper limit.
    event->mVolume = std::max(0.0f, AudioJson::ReadFloat(entry, "Volume", 1.0f, named));
    event->mFadeOut = std::max(0.0f, AudioJson::ReadFloat(entry, "FadeOut", 0.0f, named));
    ReadSounds(entry, *event, named);
    ReadParameters(entry, *event, named);
    // Added only after its parameters are read, because their ids are built from the size of
    // mEvents before this event joins it.
    mEvents.push_back(std::move(event));
}

// An event whose sounds are missing or fail to load is still kept, so it can be found by its path.
void AudioBank::ReadSounds(const Json::Value& entry, AudioEventDescription& event, const std::string& where) {
    if (!AudioJson::Has(entry, "Sounds")) return;
    const Json::Value& sounds = entry["Sounds"];
    if (!sounds.isArray()) {
        std::cout << where << ": \"Sounds\" is not an array; the event plays nothing" << std::endl;
        return;
    }
    for (Json::ArrayIndex i = 0; i < sounds.size(); ++i) {
        if (!sounds[i].isString()) {
            std::cout << where << ": sound " << i << " is not a file name; it is skipped" << std::endl;
            continue;
        }
        // A file listed twice is added twice, both entries pointing to the same sound.
        if (AudioSound* sound = SoundFor(sounds[i].asString(), where)) event.mSounds.push_back(sound);
    }
}

void AudioBank::ReadParameters(const Json::Value& entry, AudioEventDescription& event, const std::string& where) {
    if (!AudioJson::Has(entry, "Parameters")) return;
    const Json::Value& parameters = entry["Parameters"];
    if (!parameters.isArray()) {
        std::cout << where << ": \"Parameters\" is not an array; the event has none" << std::endl;
        return;
    }
    for (Json::ArrayIndex i = 0; i < parameters.size(); ++i) {
        const Json::Value& item = parameters[i];
        const std::string at = where + ", parameter " + std::to_string(i);
        // FindParameter sees only the parameters accepted so far, so the first use of a name wins.
        if (!item.isObject() || !item.isMember("Name") || !item["Name"].isString() ||
            item["Name"].asString().empty() || event.FindParameter(item["Name"].asString())) {
            std::cout << at << ": no \"Name\" string, or a name used twice; the parameter is skipped" << std::endl;
            continue;
        }
        AudioParameterDescription parameter;
        parameter.mName = item["Name"].asString();
        // The upper bits hold the event's index and the low 16 its parameter's index. The second
        // parameter of the third kept event gets 2 << 16 | 1 = 131073. Ids are unique within this
        // bank only, as long as an event has at most 65536 parameters.
        parameter.mId = static_cast<uint32_t>((mEvents.size() << 16) | event.mParameters.size());
        parameter.mMinimum = AudioJson::ReadFloat(item, "Minimum", 0.0f, at);
        parameter.mMaximum = AudioJson::ReadFloat(item, "Maximum", 1.0f, at);
        // The swap has to come before the clamp below, since std::clamp is undefined when the
        // lower bound exceeds the upper one.
        if (parameter.mMaximum < parameter.mMinimum) {
            std::cout << at << ": \"Maximum\" is below \"Minimum\"; the two are swapped" << std::endl;
            std::swap(parameter.mMinimum, parameter.mMaximum);
        }
        // A missing default falls back to the minimum. With a range of 0 to 5, a default of 8
        // becomes 5.
        parameter.mDefaultValue = std::clamp(AudioJson::ReadFloat(item, "Default", parameter.mMinimum, at),
                                             parameter.mMinimum, parameter.mMaximum);
        event.mParameters.push_back(parameter);
    }
}

// Returns the bank's shared sound for a file, creating it on first use, or null after printing the
// reason.
AudioSound* AudioBank::SoundFor(const std::string& file, const std::string& where) {
    const std::string native = FileSystem::NativePath(file);
    // Tested on the converted path, since the bank's directory is put in front of it and an
    // absolute path would no longer make sense there.
    if (native.empty() || native[0] == '/') {
        std::cout << where << ": sound \"" << file << "\" must be relative to the bank's folder; it is skipped"
                  << std::endl;
        return nullptr;
    }
    const std::string path = mDirectory + native;
    auto found = mSounds.find(path);
    if (found != mSounds.end()) return found->second.get();
    std::unique_ptr<AudioSound> sound;
    const AudioResult result = mSystem->CreateSound(path, kEventSoundMode, sound);
    // A failure is not remembered: another event naming the same file tries again and prints its
    // own line.
    if (result != AudioResult::Ok || !sound) {
        std::cout << where << ": sound " << path << ": " << AudioErrorString(result) << std::endl;
        return nullptr;
    }
    // The pointer is taken before the move empties the unique_ptr; it stays valid because the map
    // owns the sound until the bank is destroyed.
    AudioSound* kept = sound.get();
    mSounds[path] = std::move(sound);
    return kept;
}
