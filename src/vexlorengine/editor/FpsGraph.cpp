#include "vexlorengine/editor/FpsGraph.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

bool FpsGraph::Record(std::deque<float>& history, float dt, float& rate) {
    rate = 1.0f / dt;
    if (!(rate > 0.0f)) return false;
    history.push_back(rate);
    if (history.size() > kMaxSamples) history.pop_front();
    return true;
}

float FpsGraph::Average(const std::deque<float>& history) {
    if (history.empty()) return 0.0f;
    float sum = 0.0f;
    for (float value : history) sum += value;
    return sum / static_cast<float>(history.size());
}

ImVec4 FpsGraph::PlotColour(float average) {
    const float o = std::clamp((average - 25.0f) / 35.0f, 0.0f, 1.0f);
    const int red = static_cast<int>((1.0f - o) * 255.0f) % 256;
    const int green = static_cast<int>(o * 255.0f) % 256;
    return ImVec4(red / 255.0f, green / 255.0f, 0.0f, 1.0f);
}

void FpsGraph::Draw(const std::deque<float>& history, float rate) {
    ImGui::SetNextWindowBgAlpha(0.3f);
    if (ImGui::Begin("FPS Graph")) {
        // A zero frame time gives an infinite rate; it counts in the average
        // but would leave the plot without a usable vertical range.
        std::vector<float> samples;
        samples.reserve(history.size());
        for (float value : history) samples.push_back(std::isfinite(value) ? value : 0.0f);
        const float average = Average(history);
        ImGui::GetStyle().Colors[ImGuiCol_PlotLines] = PlotColour(average);
        ImGui::PlotLines("##FpsPlot", samples.data(), static_cast<int>(samples.size()), 0, nullptr, FLT_MAX, FLT_MAX,
                         ImVec2(200.0f, 100.0f));
        ImGui::Text("Average FPS : %f", average);
        ImGui::Text("Current FPS : %f", rate);
    }
    ImGui::End();
}
