/*
 * Separates the engine's run modes; only Play makes Application::UpdateFrame run physics and
 * collisions.
 */
#pragma once

enum class EngineMode : int { Play = 0, Pause = 1, Edit = 2 };
