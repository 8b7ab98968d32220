// A sound bank, loaded into an audio system that has no device.
#include "FuzzSupport.h"
#include "vexlorengine/audioengine/AudioSystem.h"

namespace {
const char* const kPath = "assets/Banks/Fuzz.bank";
AudioSystem* gSystem = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratch();
    // Created once and reused by all inputs, because the set-up does not depend on the input.
    gSystem = new AudioSystem();
    gSystem->UseManualClock();
    gSystem->Initialize(64, 0, "rovlet-no-such-device");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput(kPath, data, size);
    std::string detail;
    AudioBank* bank = nullptr;
    gSystem->LoadBankFile(kPath, &bank, &detail);
    // Called whether or not the load succeeded, so nothing from one input is still loaded when the
    // next arrives.
    gSystem->UnloadAll();
    return 0;
}
