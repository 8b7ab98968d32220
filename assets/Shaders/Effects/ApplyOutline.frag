#version 430 core
uniform sampler2D OutlineMap;
uniform sampler2D Output;

out vec4 FragColor;

const int kRadius = 2;

void main() {
    // The targets have the size of the picture being composed, so this
    // pixel's own place in them is its place in the picture.
    vec2 texel = 1.0 / vec2(textureSize(OutlineMap, 0));
    vec2 vTexCoord = gl_FragCoord.xy * texel;
    vec3 self = texture(OutlineMap, vTexCoord).rgb;
    vec3 outline = vec3(0.0);
    // A pixel outside an outlined silhouette but next to it takes its colour.
    if (self == vec3(0.0)) {
        for (int y = -kRadius; y <= kRadius; ++y) {
            for (int x = -kRadius; x <= kRadius; ++x) {
                vec3 near = texture(OutlineMap, vTexCoord + vec2(x, y) * texel).rgb;
                if (near != vec3(0.0)) outline = near;
            }
        }
    }
    vec3 scene = texture(Output, vTexCoord).rgb;
    FragColor = vec4(outline != vec3(0.0) ? outline : scene, 1.0);
}
