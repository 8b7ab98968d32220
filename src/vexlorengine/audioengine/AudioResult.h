#pragma once
/*
 * AudioResult: what every fallible call of the audio layer returns, and the
 * one-line text the engine prints for it.
 */

enum class AudioResult {
    Ok = 0,
    InvalidParam,
    FileNotFound,
    FileBad,
    Format,
    NotInitialized,
    AlreadyInitialized,
    OutputInit,
    OutOfChannels,
    NotStarted,
    EventNotFound,
    ParameterNotFound,
    InternalError
};

const char* AudioErrorString(AudioResult result);
