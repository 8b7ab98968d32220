#version 430 core
#define MAX_LIGHTS 16

struct Light {
    int type;          // 0 point, 1 directional, 2 spot
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
    vec3 pos;          // camera space
    vec3 dir;          // camera space; the light shines along -dir
    float innerCone;
    float outterCone;
    float falloff;
    float constAtt;
    float linearAtt;
    float quadAtt;
};

struct Material {
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
    float shininess;
    int typeOfMaterial;    // 0 plain colours, 1 textured
    sampler2D diffuseTex0;
};

uniform Light Lights[MAX_LIGHTS];
uniform int LightsNum;
uniform Material material;
uniform sampler2D ShadowMap;

in vec3 vPosition;
in vec3 vNormal;
in vec2 vTexCoord;
in vec4 vLightSpace;
out vec4 FragColor;

// The depth range of the shadow projections (ShadowFit::kNear, kFar).
const float kShadowNear = 0.1;
const float kShadowFar = 1000.0;
// World size of one shadow-map texel for a sun; 0 for a spot light.
uniform float ShadowTexel;

// Distance from the light along its view for a depth of the shadow map: a
// sun's depth is linear in it, a spot light's is not.
float ShadowDistance(float depth, bool perspective) {
    if (!perspective) return kShadowNear + depth * (kShadowFar - kShadowNear);
    float ndc = depth * 2.0 - 1.0;
    return 2.0 * kShadowNear * kShadowFar / (kShadowFar + kShadowNear - ndc * (kShadowFar - kShadowNear));
}

// 1 lit, 0 in shadow. The front light is the one that rendered the map.
// The map holds the casters' back faces (it is drawn with front faces
// culled), so a lit surface lies well in front of what it is compared with;
// the bias is a few hundredths of a world unit, growing on grazing faces and
// with the texels the filter reaches, and never lifts a shadow off the
// object that casts it. The four texels around the point are compared and
// blended by where the point falls between them, so an edge ramps across a
// texel instead of stepping; the shadow fades out at the map's rim.
float ShadowFactor(vec3 normal, vec3 toLight) {
    if (vLightSpace.w <= 0.0) return 1.0;   // no shadow projection (point light)
    vec3 coords = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
    if (coords.z > 1.0 || any(lessThan(coords.xy, vec2(0.0))) || any(greaterThan(coords.xy, vec2(1.0))))
        return 1.0;
    bool perspective = Lights[0].type == 2;
    float cosine = clamp(dot(normal, toLight), 0.0, 1.0);
    float slope = min(sqrt(1.0 - cosine * cosine) / max(cosine, 0.05), 4.0);
    float bias = 0.02 + 0.05 * (1.0 - cosine) + ShadowTexel * (1.0 + slope);
    float here = ShadowDistance(coords.z, perspective);
    ivec2 size = textureSize(ShadowMap, 0);
    vec2 st = coords.xy * vec2(size) - 0.5;
    ivec2 base = ivec2(floor(st));
    vec2 f = st - vec2(base);
    vec4 lit;
    for (int i = 0; i < 4; ++i) {
        ivec2 texel = clamp(base + ivec2(i & 1, i >> 1), ivec2(0), size - 1);
        float closest = ShadowDistance(texelFetch(ShadowMap, texel, 0).r, perspective);
        lit[i] = here - bias > closest ? 0.0 : 1.0;
    }
    float shade = mix(mix(lit[0], lit[1], f.x), mix(lit[2], lit[3], f.x), f.y);
    vec2 rim = abs(coords.xy * 2.0 - 1.0);
    return mix(shade, 1.0, smoothstep(0.85, 1.0, max(rim.x, rim.y)));
}

float Attenuation(Light light, float dist) {
    float denominator = light.constAtt + light.linearAtt * dist + light.quadAtt * dist * dist;
    // All three terms 0 (the default) means no fall-off with distance.
    return denominator > 0.0001 ? 1.0 / denominator : 1.0;
}

void main() {
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(-vPosition);

    vec4 texel = texture(material.diffuseTex0, vTexCoord);
    bool textured = material.typeOfMaterial == 1;
    vec3 diffuseColor = textured ? texel.rgb : material.diffuse;
    vec3 ambientColor = textured ? texel.rgb * material.ambient : material.ambient;
    float alpha = textured ? texel.a : 1.0;

    vec3 result = vec3(0.0);
    int count = min(LightsNum, MAX_LIGHTS);
    for (int i = 0; i < count; ++i) {
        Light light = Lights[i];
        vec3 toLight;
        float factor = 1.0;
        if (light.type == 1) {
            toLight = normalize(light.dir);
        } else {
            vec3 offset = light.pos - vPosition;
            toLight = normalize(offset);
            factor = Attenuation(light, length(offset));
            if (light.type == 2) {
                float cosAngle = dot(toLight, normalize(light.dir));
                float cosInner = cos(light.innerCone);
                float cosOuter = cos(light.outterCone);
                float width = max(cosInner - cosOuter, 0.0001);
                factor *= pow(clamp((cosAngle - cosOuter) / width, 0.0, 1.0), max(light.falloff, 0.0001));
            }
        }
        float lambert = max(dot(normal, toLight), 0.0);
        vec3 halfway = reflect(-toLight, normal);
        float spec = lambert > 0.0 ? pow(max(dot(halfway, toEye), 0.0), max(material.shininess, 1.0)) : 0.0;
        float lit = i == 0 ? ShadowFactor(normal, toLight) : 1.0;

        result += light.ambient * ambientColor;
        result += lit * factor * (light.diffuse * diffuseColor * lambert + light.specular * material.specular * spec);
    }
    FragColor = vec4(result, alpha);
}
