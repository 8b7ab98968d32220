#version 430 core
uniform sampler2D OutlineMap;
// Where the picture, and so the mask's corner, lies in the target drawn to.
uniform vec2 MaskOrigin;

out vec4 FragColor;

const int kRadius = 2;

// The mask's texel, clamped to its edge: read by index, with no filtering
// or wrapping to work out for each of the 26 reads.
vec3 Mask(ivec2 texel, ivec2 last) {
    return texelFetch(OutlineMap, clamp(texel, ivec2(0), last), 0).rgb;
}

void main() {
    // The mask has the size of the picture: this pixel's place in the
    // picture is its place in the mask.
    ivec2 last = textureSize(OutlineMap, 0) - 1;
    ivec2 here = ivec2(floor(gl_FragCoord.xy - MaskOrigin));
    // Inside an outlined silhouette the picture stays as drawn.
    if (Mask(here, last) != vec3(0.0)) discard;
    // A pixel outside it but next to it takes its colour.
    vec3 outline = vec3(0.0);
    for (int y = -kRadius; y <= kRadius; ++y) {
        for (int x = -kRadius; x <= kRadius; ++x) {
            vec3 near = Mask(here + ivec2(x, y), last);
            if (near != vec3(0.0)) outline = near;
        }
    }
    if (outline == vec3(0.0)) discard;
    FragColor = vec4(outline, 1.0);
}
