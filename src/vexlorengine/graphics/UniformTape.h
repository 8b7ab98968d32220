#pragma once
/*
 * UniformTape: the scrolling of a conveyor belt for the "Tapes" shader.
 * The belt component advances mTimer; nothing is saved.
 */
#include "vexlorengine/graphics/Uniform.h"

class UniformTape : public Uniform {
    VEXLOR_COMPONENT(UniformTape, Uniform)
public:
    UniformTape() = default;
    ~UniformTape() override;

    void Initialize() override;
    void SetUniforms(GLuint program) override;

    float mTimer = 0.0f;
    int mXSubdivisions = 1;
};
