#pragma once
/*
 * Effect: one full-screen program of the final composite. The scene picture
 * is on texture unit 0 when Apply runs.
 */
#include <GL/glew.h>

#include <string>

class Effect {
public:
    Effect() = default;
    Effect(const std::string& vertexPath, const std::string& fragmentPath);
    virtual ~Effect() = default;

    virtual void Apply();
    virtual void Release();

    GLuint mProgram = 0;
};
