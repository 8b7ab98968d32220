#version 430 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec3 aNormal;

uniform mat4 LocalToWorld;
uniform mat4 WorldToCamera;
uniform mat4 CameraToWindow;
uniform mat4 WorldToLightSpace;

// Lighting happens in camera space, where the lights' pos and dir arrive.
out vec3 vPosition;
out vec3 vNormal;
out vec2 vTexCoord;
out vec4 vLightSpace;

void main() {
    vec4 world = LocalToWorld * vec4(aPosition, 1.0);
    mat4 modelView = WorldToCamera * LocalToWorld;
    vPosition = vec3(WorldToCamera * world);
    vNormal = mat3(transpose(inverse(modelView))) * aNormal;
    vTexCoord = aTexCoord;
    vLightSpace = WorldToLightSpace * world;
    gl_Position = CameraToWindow * WorldToCamera * world;
}
