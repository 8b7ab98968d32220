#version 430 core
layout(binding = 0) uniform sampler2D Scene;

in vec2 vTexCoord;
out vec4 FragColor;

float Luminance(vec2 uv) {
    return dot(texture(Scene, uv).rgb, vec3(0.299, 0.587, 0.114));
}

void main() {
    vec2 t = 1.0 / vec2(textureSize(Scene, 0));
    // Sobel on the brightness: edges black on white.
    float tl = Luminance(vTexCoord + vec2(-t.x, t.y));
    float l = Luminance(vTexCoord + vec2(-t.x, 0.0));
    float bl = Luminance(vTexCoord + vec2(-t.x, -t.y));
    float tc = Luminance(vTexCoord + vec2(0.0, t.y));
    float bc = Luminance(vTexCoord + vec2(0.0, -t.y));
    float tr = Luminance(vTexCoord + vec2(t.x, t.y));
    float r = Luminance(vTexCoord + vec2(t.x, 0.0));
    float br = Luminance(vTexCoord + vec2(t.x, -t.y));
    float gx = -tl - 2.0 * l - bl + tr + 2.0 * r + br;
    float gy = -bl - 2.0 * bc - br + tl + 2.0 * tc + tr;
    float edge = step(0.2, length(vec2(gx, gy)));
    FragColor = vec4(vec3(1.0 - edge), 1.0);
}
