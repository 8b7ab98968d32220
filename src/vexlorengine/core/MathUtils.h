#pragma once

// Quadratic ease-in-out from a to b; t is not clamped, so values outside
// 0..1 extrapolate along the same two parabolas.
float LerpEaseInOut(float a, float b, float t);
