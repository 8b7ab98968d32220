#pragma once
/*
 * Skybox cube maps: six JPEG faces in "assets/CubeMap/<name>/" (Right, Left,
 * Top, Bottom, Front, Back for +X, -X, +Y, -Y, +Z, -Z).
 */
#include <GL/glew.h>

#include <string>

// A face that cannot be decoded prints its error line and stays empty.
GLuint LoadCubeMap(const std::string& name);
