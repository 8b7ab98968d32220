#version 430 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec3 aNormal;

uniform mat4 LocalToWorld;
uniform mat4 WorldToCamera;
uniform mat4 CameraToWindow;

void main() {
    gl_Position = CameraToWindow * WorldToCamera * LocalToWorld * vec4(aPosition, 1.0);
}
