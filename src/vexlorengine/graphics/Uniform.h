#pragma once
/*
 * Uniform: a component that feeds extra shader inputs to the ModelRenderer
 * of its own object, which calls SetUniforms with its program before each
 * scene draw. Material, PlaneColor, TextureComponent, UniformTape and
 * WaterEffect derive from it.
 */
#include "vexlorengine/ecs/Component.h"

#include <GL/glew.h>

class Uniform : public Component {
    VEXLOR_COMPONENT(Uniform, Component)
public:
    virtual void SetUniforms(GLuint program) { (void)program; }
};
