#version 430 core
uniform sampler2D ch;
uniform vec3 color;

in vec2 vTexCoord;
out vec4 FragColor;

void main() {
    // The glyph bitmap is a coverage mask in the red channel. Where it is
    // empty nothing is drawn, not even depth: otherwise each glyph's whole
    // rectangle would hide what is drawn behind it later.
    float coverage = texture(ch, vTexCoord).r;
    if (coverage < 0.05) discard;
    FragColor = vec4(color, coverage);
}
