/*
 * Extends Effect with two shader inputs, TimerShiftLine and ScreenType, which are sent after the
 * base class's own Apply.
 */
#include "vexlorengine/graphics/TubeTV.h"

#include "vexlorengine/graphics/ShaderProgram.h"

TubeTV::TubeTV(const std::string& vertexPath, const std::string& fragmentPath) : Effect(vertexPath, fragmentPath) {}

void TubeTV::Apply() {
    Effect::Apply();
    ShaderProgram::SetFloat(mProgram, "TimerShiftLine", TimerShiftLine);
    ShaderProgram::SetInt(mProgram, "ScreenType", ScreenType);
}
