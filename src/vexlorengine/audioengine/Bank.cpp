/*
 * Passes a bank's loading and unloading on to the shared engine; both calls return true.
 */
#include "vexlorengine/audioengine/Bank.h"

#include "vexlorengine/audioengine/BaseAudioEngine.h"

bool Bank::Unload() {
    BaseAudioEngine::Instance()->UnloadBank(GetName());
    return true;
}

bool Bank::Load() {
    BaseAudioEngine::Instance()->LoadBankEvents(mPathFile);
    return true;
}
