#version 430 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec3 aNormal;

// The quad spans -1..1 and covers the camera's viewport; the fragment
// shader reads the targets at its own pixel, so the picture is neither
// shifted by the viewport a second time nor turned by the model's UVs.
void main() {
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}
