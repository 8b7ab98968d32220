#version 430 core
uniform sampler2D OutlineMap;
// Where the picture, and so the mask's corner, lies in the target drawn to.
uniform vec2 MaskOrigin;

out vec4 FragColor;

const int kRadius = 2;

void main() {
    // The mask has the size of the picture: this pixel's place in the
    // picture is its place in the mask.
    vec2 texel = 1.0 / vec2(textureSize(OutlineMap, 0));
    vec2 vTexCoord = (gl_FragCoord.xy - MaskOrigin) * texel;
    vec3 self = texture(OutlineMap, vTexCoord).rgb;
    // Inside an outlined silhouette the picture stays as drawn.
    if (self != vec3(0.0)) discard;
    // A pixel outside it but next to it takes its colour.
    vec3 outline = vec3(0.0);
    for (int y = -kRadius; y <= kRadius; ++y) {
        for (int x = -kRadius; x <= kRadius; ++x) {
            vec3 near = texture(OutlineMap, vTexCoord + vec2(x, y) * texel).rgb;
            if (near != vec3(0.0)) outline = near;
        }
    }
    if (outline == vec3(0.0)) discard;
    FragColor = vec4(outline, 1.0);
}
