#version 430 core
layout(location = 0) in vec3 aPosition;

uniform mat4 WorldToCamera;
uniform mat4 CameraToWindow;

out vec3 vDirection;

void main() {
    vDirection = aPosition;
    // Only the camera's rotation: the box stays centred on the eye.
    vec4 clip = CameraToWindow * mat4(mat3(WorldToCamera)) * vec4(aPosition, 1.0);
    // Just in front of the far plane, so the depth test (GL_LESS against a
    // cleared 1.0) still passes while everything else stays in front.
    gl_Position = vec4(clip.xy, clip.w * 0.99999, clip.w);
}
