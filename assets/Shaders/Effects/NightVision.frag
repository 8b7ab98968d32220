#version 430 core
layout(binding = 0) uniform sampler2D Scene;
uniform sampler2D Noise;

in vec2 vTexCoord;
out vec4 FragColor;

void main() {
    vec3 scene = texture(Scene, vTexCoord).rgb;
    float luminance = dot(scene, vec3(0.299, 0.587, 0.114));
    float grain = texture(Noise, vTexCoord * 3.0).r;
    float vignette = smoothstep(0.85, 0.35, distance(vTexCoord, vec2(0.5)));
    float level = clamp(luminance * 1.6 + (grain - 0.5) * 0.15, 0.0, 1.0) * vignette;
    FragColor = vec4(vec3(0.1, 1.0, 0.2) * level, 1.0);
}
