#version 430 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec3 aNormal;

// The quad spans -1..1; the target's texture coordinates follow from the
// position, so the picture stays upright whatever the model file's UVs are.
out vec2 vTexCoord;

void main() {
    vTexCoord = aPosition.xy * 0.5 + 0.5;
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}
