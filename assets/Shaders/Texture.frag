#version 430 core
uniform sampler2D Tex;

in vec2 vTexCoord;
out vec4 FragColor;

void main() {
    FragColor = texture(Tex, vTexCoord);
}
