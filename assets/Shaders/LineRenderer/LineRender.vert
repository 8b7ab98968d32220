#version 430 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aColor;

uniform mat4 WorldToCamera;
uniform mat4 CameraToWindow;

out vec3 vColor;

void main() {
    vColor = aColor;
    gl_Position = CameraToWindow * WorldToCamera * vec4(aPosition, 1.0);
}
