#version 430 core
uniform float timer;
uniform int xSubdivisions;

in vec2 vTexCoord;
in vec3 vNormal;
out vec4 FragColor;

const vec3 kSunDirection = normalize(vec3(0.3, 1.0, 0.5));

void main() {
    // Dark and light bands that scroll along the belt.
    float band = fract(vTexCoord.x * float(max(xSubdivisions, 1)) + timer);
    float stripe = smoothstep(0.45, 0.5, band) - smoothstep(0.95, 1.0, band);
    vec3 base = mix(vec3(0.12), vec3(0.35), stripe);
    float light = 0.4 + 0.6 * max(dot(normalize(vNormal), kSunDirection), 0.0);
    FragColor = vec4(base * light, 1.0);
}
