#version 430 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec3 aNormal;

// The boxes come in the camera's viewport's -1..1; the fragment shader
// reads the mask at its own pixel, so the picture is not shifted by the
// viewport a second time.
void main() {
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}
