#version 430 core
uniform samplerCube CubeMap;

in vec3 vDirection;
out vec4 FragColor;

void main() {
    FragColor = vec4(texture(CubeMap, vDirection).rgb, 1.0);
}
