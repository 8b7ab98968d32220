#version 430 core
struct Material {
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
    float shininess;
    int typeOfMaterial;
};
uniform Material material;

in vec3 vNormal;
in vec2 vTexCoord;
out vec4 FragColor;

// A fixed sun from above and slightly behind: this program ignores the level's lights.
const vec3 kSunDirection = normalize(vec3(0.3, 1.0, 0.5));

void main() {
    float lambert = max(dot(normalize(vNormal), kSunDirection), 0.0);
    FragColor = vec4(material.ambient + material.diffuse * lambert, 1.0);
}
