#version 430 core
uniform sampler2D ch;
uniform vec3 color;

in vec2 vTexCoord;
out vec4 FragColor;

void main() {
    // The glyph bitmap is a coverage mask in the red channel.
    FragColor = vec4(color, texture(ch, vTexCoord).r);
}
