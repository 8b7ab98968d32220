#version 430 core
uniform sampler2D Noise;
uniform sampler2D Water;
uniform float Time;
uniform float TimeNoise;
uniform float Repeat;

in vec2 vTexCoord;
out vec4 FragColor;

void main() {
    vec2 uv = vTexCoord * Repeat;
    // The noise scrolls on its own clock and bends the water lookup.
    vec2 offset = (texture(Noise, uv * 0.5 + vec2(TimeNoise)).rg - 0.5) * 0.1;
    vec4 water = texture(Water, uv + vec2(Time, Time * 0.5) + offset);
    FragColor = vec4(water.rgb, 1.0);
}
