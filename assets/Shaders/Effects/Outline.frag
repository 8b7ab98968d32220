#version 430 core
uniform vec3 OutlineColor;

out vec4 FragColor;

void main() {
    // Objects without an outline write black, so they still hide outlined ones behind them.
    FragColor = vec4(OutlineColor, 1.0);
}
