#version 430 core
layout(binding = 0) uniform sampler2D Scene;
uniform sampler2D ScreenTexture;
uniform float Timer;

in vec2 vTexCoord;
out vec4 FragColor;

void main() {
    vec3 scene = texture(Scene, vTexCoord).rgb;
    // The picture file's first row is its top; the target's is its bottom.
    vec4 screen = texture(ScreenTexture, vec2(vTexCoord.x, 1.0 - vTexCoord.y));
    float progress = clamp(Timer * 2.0, 0.0, 1.0);
    vec3 faded = mix(scene, vec3(dot(scene, vec3(0.299, 0.587, 0.114))) * vec3(0.6, 0.1, 0.1), progress);
    FragColor = vec4(mix(faded, screen.rgb, screen.a * progress), 1.0);
}
