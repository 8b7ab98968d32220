/*
 * Holds the one window's configured size and full-screen flag, and moves them to and from the
 * settings JSON. mWidth and mHeight are the working values; the float mResolutionX and
 * mResolutionY are copies refreshed from them on reading and writing. FromJson changes only these
 * fields, not the SDL window, while LeaveFullscreen changes both.
 */
#include "vexlorengine/core/WindowSettings.h"

#include <SDL2/SDL.h>
#include <cmath>
#include <iostream>

WindowSettings* WindowSettings::Instance() {
    static WindowSettings settings;
    return &settings;
}

ViewportOffset WindowSettings::GetViewportOffset() const {
    ViewportOffset offset;
    // Windowed, the render area starts at the window's corner, so the offset stays 0, 0.
    if (!mFullScreen || mWindow == nullptr) return offset;
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(mWindow, &w, &h);
    // Half the spare space goes on each side: a 2560 x 1440 window with a 1920 x 1080 area gives
    // 320, 180.
    offset.x = (w - mWidth) / 2;
    offset.y = (h - mHeight) / 2;
    return offset;
}

void WindowSettings::LeaveFullscreen() {
    if (!mFullScreen) return;
    if (mWindow != nullptr) {
        // Full screen ends first, so the size and position that follow apply to the ordinary
        // window.
        SDL_SetWindowFullscreen(mWindow, 0);
        SDL_SetWindowSize(mWindow, mWidth, mHeight);
        SDL_SetWindowPosition(mWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    mFullScreen = false;
}

void WindowSettings::ToJson(Json::Value& value) {
    mResolutionX = static_cast<float>(mWidth);
    mResolutionY = static_cast<float>(mHeight);
    value["mResolutionX"] = mResolutionX;
    value["mResolutionY"] = mResolutionY;
    value["mFullScreen"] = mFullScreen;
}

namespace {

// The member's value when it is a size a render target can have; otherwise
// a line and current. Checked as a double: a float-to-int conversion out of
// range is undefined.
int ReadSize(const Json::Value& block, const char* key, int current) {
    if (!block.isMember(key)) return current;
    // A value that is not a number counts as 0 and so fails the range test below.
    const double size = block[key].isNumeric() ? block[key].asDouble() : 0.0;
    // The upper bound is one past the limit because the cast drops the fraction: 16384.9 becomes
    // 16384, while 16385 and 0.5 are refused.
    if (std::isfinite(size) && size >= 1.0 && size < WindowSettings::kLargestSize + 1.0) {
        return static_cast<int>(size);
    }
    std::cout << "Warning: \"" << key << "\" " << size << " is not a window size (1 .. "
              << WindowSettings::kLargestSize << "); keeping " << current << std::endl;
    return current;
}

}  // namespace

void WindowSettings::FromJson(const Json::Value& value) {
    if (!value.isObject()) return;
    mWidth = ReadSize(value, "mResolutionX", mWidth);
    mHeight = ReadSize(value, "mResolutionY", mHeight);
    mResolutionX = static_cast<float>(mWidth);
    mResolutionY = static_cast<float>(mHeight);
    if (value.isMember("mFullScreen")) mFullScreen = value["mFullScreen"].asBool();
}

// The float copies are not touched here; ToJson refreshes them before it writes.
void WindowSettings::UseDefaultSize() {
    std::cout << "ERROR: the render targets could not be made at " << mWidth << " x " << mHeight << "; using "
              << kDefaultWidth << " x " << kDefaultHeight << std::endl;
    mWidth = kDefaultWidth;
    mHeight = kDefaultHeight;
}
