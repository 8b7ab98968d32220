/*
 * Passes a sound's loading and unloading on to the shared engine; both calls return true.
 */
#include "vexlorengine/audioengine/Sound.h"

#include "vexlorengine/audioengine/BaseAudioEngine.h"

bool Sound::Unload() {
    BaseAudioEngine::Instance()->UnloadSound(GetName());
    return true;
}

bool Sound::Load() {
    BaseAudioEngine::Instance()->LoadSound(mPathFile);
    return true;
}
