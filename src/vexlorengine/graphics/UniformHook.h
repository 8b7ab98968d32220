#pragma once
/*
 * UniformHook: links a Uniform supplier to the ModelRenderer of its object.
 * Each supplier hooks itself when initialised (the last one initialised
 * wins) and unhooks when destroyed.
 */
class ModelRenderer;
class Uniform;

class UniformHook {
public:
    // The object's renderable when it is a ModelRenderer, else null.
    static ModelRenderer* FindRenderer(const Uniform* uniform);
    static void Hook(Uniform* uniform);
    // Only a renderer that still uses this supplier loses it, so destroying
    // a spare supplier leaves the one in use alone.
    static void Unhook(Uniform* uniform);
};
