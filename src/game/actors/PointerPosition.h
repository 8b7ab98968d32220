#pragma once
/*
 * PointerPosition: where the mouse pointer is in the window, in pixels.
 * The input re-centres the pointer every frame in Play, so the offset from
 * the window centre is this frame's mouse movement. Tests replace the
 * reader, since SDL reports no pointer without a window.
 */
#include <functional>
#include <glm/vec2.hpp>

class PointerPosition {
public:
    static glm::ivec2 Read();
    // When set, Read returns its value instead of SDL's.
    static std::function<glm::ivec2()>& Override();
};
