#version 430 core
layout(binding = 0) uniform sampler2D Scene;
uniform float TimerShiftLine;
uniform int ScreenType;   // 0 flicker, 1 dead, 2 switching on, 3 switching off

in vec2 vTexCoord;
out vec4 FragColor;

float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}

void main() {
    // A slightly curved glass.
    vec2 centred = vTexCoord * 2.0 - 1.0;
    centred *= 1.0 + 0.04 * dot(centred, centred);
    vec2 uv = centred * 0.5 + 0.5;
    if (any(lessThan(uv, vec2(0.0))) || any(greaterThan(uv, vec2(1.0)))) {
        FragColor = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }

    // The bright line sweeping down the screen pushes the picture sideways.
    float line = 1.0 - TimerShiftLine;
    float nearLine = 1.0 - smoothstep(0.0, 0.03, abs(uv.y - line));
    vec3 scene = texture(Scene, vec2(uv.x + nearLine * 0.01, uv.y)).rgb;
    // Every other pixel row darker, like the lines of a tube.
    float scan = mod(floor(gl_FragCoord.y), 2.0) < 1.0 ? 1.0 : 0.8;
    vec3 color = scene * scan + nearLine * 0.08;

    if (ScreenType == 1) {
        float snow = Hash(floor(uv * 320.0) + TimerShiftLine);
        color = vec3(snow * 0.6) * scan;
    } else if (ScreenType == 2 || ScreenType == 3) {
        // Switching on or off: the picture opens from (or closes to) a thin line.
        float opening = clamp(TimerShiftLine, 0.0, 1.0);
        float halfHeight = max(opening * 0.5, 0.002);
        float inside = step(abs(uv.y - 0.5), halfHeight);
        color = mix(vec3(1.0), color, opening) * inside;
    }
    FragColor = vec4(color, 1.0);
}
