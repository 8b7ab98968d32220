/*
 * Turns each AudioResult value into a fixed sentence for the error line. The pointers lead to
 * string literals, so callers may keep them and must not free them.
 */
#include "vexlorengine/audioengine/AudioResult.h"

const char* AudioErrorString(AudioResult result) {
    // There is no default label, so compilers that warn about unhandled enumerators point out a
    // new result that has no text yet.
    switch (result) {
    case AudioResult::Ok: return "No errors.";
    case AudioResult::InvalidParam: return "An invalid parameter was passed to the audio layer.";
    case AudioResult::FileNotFound: return "The requested audio file could not be found.";
    case AudioResult::FileBad: return "The audio file is malformed or could not be read.";
    case AudioResult::Format: return "Unsupported or corrupt sound file.";
    case AudioResult::NotInitialized: return "The audio system has not been initialized.";
    case AudioResult::AlreadyInitialized: return "The audio system is already initialized.";
    case AudioResult::OutputInit: return "No audio output device could be opened; the game goes on without sound.";
    case AudioResult::OutOfChannels: return "No free audio channel.";
    case AudioResult::NotStarted: return "The event instance has not been started.";
    case AudioResult::EventNotFound: return "The requested event could not be found.";
    case AudioResult::ParameterNotFound: return "The requested event parameter could not be found.";
    case AudioResult::InternalError: return "An internal error occurred in the audio layer.";
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    return "Unknown audio error.";
}
