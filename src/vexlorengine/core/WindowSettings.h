#pragma once
/*
 * WindowSettings: the program's only window and its configured size. In
 * full screen the configured size is the render area, centred in the
 * desktop-sized window.
 */
#include <json/json.h>

struct SDL_Window;

struct ViewportOffset {
    int x = 0;
    int y = 0;
};

class WindowSettings {
public:
    static WindowSettings* Instance();

    ViewportOffset GetViewportOffset() const;
    void LeaveFullscreen();
    void ToJson(Json::Value& value);
    // Reads the "Resolution Settings" block; absent members keep the
    // current values rather than giving a 0 by 0 window.
    void FromJson(const Json::Value& value);

    bool mFullScreen = false;
    SDL_Window* mWindow = nullptr;
    int mWidth = 1920;
    int mHeight = 1080;
    float mResolutionX = 0.0f;
    float mResolutionY = 0.0f;
};
