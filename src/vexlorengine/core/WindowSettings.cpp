#include "vexlorengine/core/WindowSettings.h"

#include <SDL2/SDL.h>
#include <iostream>

WindowSettings* WindowSettings::Instance() {
    static WindowSettings settings;
    return &settings;
}

ViewportOffset WindowSettings::GetViewportOffset() const {
    ViewportOffset offset;
    if (!mFullScreen || mWindow == nullptr) return offset;
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(mWindow, &w, &h);
    offset.x = (w - mWidth) / 2;
    offset.y = (h - mHeight) / 2;
    std::cout << w << ", " << h << "\n" << mWidth << ", " << mHeight << "\n" << offset.x << ", " << offset.y << "\n";
    return offset;
}

void WindowSettings::LeaveFullscreen() {
    if (!mFullScreen) return;
    if (mWindow != nullptr) {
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

void WindowSettings::FromJson(const Json::Value& value) {
    if (!value.isObject()) return;
    if (value.isMember("mResolutionX")) mResolutionX = value["mResolutionX"].asFloat();
    else mResolutionX = static_cast<float>(mWidth);
    if (value.isMember("mResolutionY")) mResolutionY = value["mResolutionY"].asFloat();
    else mResolutionY = static_cast<float>(mHeight);
    if (value.isMember("mFullScreen")) mFullScreen = value["mFullScreen"].asBool();
    // A zero or negative size would give an unusable window: keep the current one.
    if (mResolutionX >= 1.0f) mWidth = static_cast<int>(mResolutionX);
    if (mResolutionY >= 1.0f) mHeight = static_cast<int>(mResolutionY);
}
