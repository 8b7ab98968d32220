#version 430 core
layout(location = 0) in vec3 aPosition;

uniform mat4 WorldToCamera;
uniform mat4 CameraToWindow;

out vec3 vDirection;

void main() {
    vDirection = aPosition;
    // Only the camera's rotation: the box stays centred on the eye.
    vec4 clip = CameraToWindow * mat4(mat3(WorldToCamera)) * vec4(aPosition, 1.0);
    // On the far plane: drawn with GL_LEQUAL, it passes only where the
    // depth is still the cleared 1.0, so everything drawn stays in front.
    gl_Position = clip.xyww;
}
