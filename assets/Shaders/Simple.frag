#version 430 core
struct Material {
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
    float shininess;
    int typeOfMaterial;
};
uniform Material material;

in vec2 vTexCoord;
out vec4 FragColor;

void main() {
    FragColor = vec4(material.diffuse, 1.0);
}
