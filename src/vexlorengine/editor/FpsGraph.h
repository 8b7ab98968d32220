#pragma once
/*
 * FpsGraph: the "FPS Graph" window's samples and colour. The history holds
 * the last frames' rates (1 / frame time), oldest first; the plot turns
 * from red at an average of 25 frames per second to green at 60.
 */
#include <deque>
#include <imgui.h>

class FpsGraph {
public:
    static constexpr std::size_t kMaxSamples = 200;

    // Appends 1/dt (dropping the oldest beyond the limit) and returns true,
    // or returns false without a sample when the rate is not a finite
    // number above 0.
    static bool Record(std::deque<float>& history, float dt, float& rate);
    static float Average(const std::deque<float>& history);
    static ImVec4 PlotColour(float average);
    // Draws the window; the plot colour is left in the style's PlotLines.
    static void Draw(const std::deque<float>& history, float rate);
};
