/*
 * Opens the log on construction; mPath must stay declared before mStream, which reads it.
 */
#include "vexlorengine/core/DebugLog.h"

#include <cstdio>

DebugLog* DebugLog::Instance() {
    static DebugLog log;
    return &log;
}

DebugLog::DebugLog() : mStream(mPath, std::ios::out | std::ios::trunc) {}

void DebugLog::Close() {
    if (!mStream.is_open()) return;
    // Taken before close, because afterwards tellp reports -1 instead of the size.
    const std::streamoff written = mStream.tellp();
    mStream.close();
    if (written == 0) std::remove(mPath.c_str());
}
