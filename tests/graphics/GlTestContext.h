#pragma once
// A hidden SDL window with an OpenGL 4.3 core context for the renderer's
// tests, made once per test program, and the renderer initialised on it.
// Without a display (DISPLAY unset) Available() is false and the tests skip.
//
// The working directory becomes the checkout's root so "assets/..." paths
// resolve; the tests only read there.
#include "vexlorengine/core/WindowSettings.h"
#include "vexlorengine/graphics/GraphicsManager.h"

#include <GL/glew.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

class GlTestContext {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    // True once a context is current; creates it on the first call.
    static bool Available() {
        static const bool sAvailable = Create();
        return sAvailable;
    }

    // Available() plus GraphicsManager::Initialize and Resize, once.
    static bool Renderer() {
        static const bool sReady = Available() && InitializeRenderer();
        return sReady;
    }

    static std::string Reason() {
        return std::getenv("DISPLAY") == nullptr ? "no display (DISPLAY unset); GL tests need Xvfb"
                                                 : "could not create an OpenGL 4.3 core context";
    }

    // RGBA rows of the bound read framebuffer, top row first.
    static std::vector<unsigned char> ReadPixels(int width = kWidth, int height = kHeight) {
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        std::vector<unsigned char> flipped(pixels.size());
        const size_t row = static_cast<size_t>(width) * 4;
        for (int y = 0; y < height; ++y)
            std::copy(pixels.begin() + y * row, pixels.begin() + (y + 1) * row, flipped.begin() + (height - 1 - y) * row);
        return flipped;
    }

    static SDL_Window* Window() { return sWindow; }

private:
    static bool Create() {
        if (std::getenv("DISPLAY") == nullptr) return false;
        std::filesystem::current_path(std::filesystem::path(ROVLET_SOURCE_DIR));
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        sWindow = SDL_CreateWindow("graphics test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (sWindow == nullptr) return false;
        if (SDL_GL_CreateContext(sWindow) == nullptr) return false;
        glewExperimental = GL_TRUE;
        glewInit();
        while (glGetError() != GL_NO_ERROR) {
        }
        return true;
    }

    static bool InitializeRenderer() {
        WindowSettings* window = WindowSettings::Instance();
        window->mWindow = sWindow;
        window->mWidth = kWidth;
        window->mHeight = kHeight;
        window->mFullScreen = false;
        GraphicsManager::Instance()->Initialize();
        GraphicsManager::Instance()->Resize(kWidth, kHeight);
        return true;
    }

    static inline SDL_Window* sWindow = nullptr;
};

#define REQUIRE_GL()                                                       \
    do {                                                                   \
        if (!GlTestContext::Available()) GTEST_SKIP() << GlTestContext::Reason(); \
    } while (0)

#define REQUIRE_RENDERER()                                                 \
    do {                                                                   \
        if (!GlTestContext::Renderer()) GTEST_SKIP() << GlTestContext::Reason(); \
    } while (0)
