#version 430 core
layout(binding = 0) uniform sampler2D Scene;

in vec2 vTexCoord;
out vec4 FragColor;

void main() {
    FragColor = vec4(texture(Scene, vTexCoord).rgb, 1.0);
}
