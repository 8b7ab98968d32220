#version 430 core
uniform vec4 color;

in vec2 vTexCoord;
out vec4 FragColor;

void main() {
    FragColor = color;
}
