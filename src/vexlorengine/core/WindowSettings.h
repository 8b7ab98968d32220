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
    // The largest texture and renderbuffer side every OpenGL 4.3 context
    // supports: a larger render area could not be drawn into.
    static constexpr int kLargestSize = 16384;
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;

    static WindowSettings* Instance();

    ViewportOffset GetViewportOffset() const;
    void LeaveFullscreen();
    void ToJson(Json::Value& value);
    // Reads the "Resolution Settings" block; absent members keep the
    // current values rather than giving a 0 by 0 window, and a size outside
    // 1 .. kLargestSize is refused with a line.
    void FromJson(const Json::Value& value);
    // The render targets could not be made at the configured size.
    void UseDefaultSize();

    bool mFullScreen = false;
    SDL_Window* mWindow = nullptr;
    int mWidth = kDefaultWidth;
    int mHeight = kDefaultHeight;
    float mResolutionX = 0.0f;
    float mResolutionY = 0.0f;
};
