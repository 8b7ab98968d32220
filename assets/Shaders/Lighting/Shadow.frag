#version 430 core
// Depth only: the shadow target has no colour buffer.
void main() {
}
