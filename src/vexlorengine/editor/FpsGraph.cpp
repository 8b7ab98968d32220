/*
 * Turns frame times into a bounded history of rates and plots it above the average and the latest
 * rate. The caller owns the history and the rate: Record fills both, Draw only reads them.
 */
#include "vexlorengine/editor/FpsGraph.h"

#include "vexlorengine/editor/EditorLayout.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

bool FpsGraph::Record(std::deque<float>& history, float dt, float& rate) {
    // Written before the check, so after a false return rate still holds the rejected value.
    rate = 1.0f / dt;
    // A zero frame time (the first frame) would make the average read "inf"
    // for the next 200 frames: it gives no sample, like a negative one.
    if (!(rate > 0.0f) || !std::isfinite(rate)) return false;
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
    // An average of 42.5 gives o = 0.5, so red and green both become 127; the clamp keeps both
    // within 0 to 255.
    const float o = std::clamp((average - 25.0f) / 35.0f, 0.0f, 1.0f);
    const int red = static_cast<int>((1.0f - o) * 255.0f) % 256;
    const int green = static_cast<int>(o * 255.0f) % 256;
    return ImVec4(red / 255.0f, green / 255.0f, 0.0f, 1.0f);
}

void FpsGraph::Draw(const std::deque<float>& history, float rate) {
    EditorLayout::Place(EditorLayout::BottomLeft);
    ImGui::SetNextWindowBgAlpha(0.3f);
    if (ImGui::Begin("FPS Graph")) {
        // PlotLines reads one contiguous array, which a deque does not offer.
        const std::vector<float> samples(history.begin(), history.end());
        const float average = Average(history);
        ImGui::GetStyle().Colors[ImGuiCol_PlotLines] = PlotColour(average);
        // FLT_MAX as both limits makes ImGui fit the vertical scale to the samples.
        ImGui::PlotLines("##FpsPlot", samples.data(), static_cast<int>(samples.size()), 0, nullptr, FLT_MAX, FLT_MAX,
                         ImVec2(200.0f, 100.0f));
        ImGui::Text("Average FPS : %f", average);
        ImGui::Text("Current FPS : %f", rate);
    }
    ImGui::End();
}
