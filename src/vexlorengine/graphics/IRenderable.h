#pragma once
/*
 * IRenderable: the base of every component that draws (ModelRenderer,
 * ParticleSystem, Text). Building one puts it in the graphics manager's list
 * of all renderables (the shadow pass draws that list); AddToCameras puts it
 * into the draw list of every camera that may show it, opaque ones at the
 * front and blended ones at the back. The destructor takes it out of every
 * list, so no list ever holds a destroyed renderable.
 */
#include "vexlorengine/ecs/Component.h"

#include <GL/glew.h>
#include <glm/glm.hpp>
#include <json/json.h>

#include <set>

class IRenderable : public Component {
    VEXLOR_COMPONENT(IRenderable, Component)
public:
    IRenderable();
    ~IRenderable() override;
    IRenderable(const IRenderable&) = delete;
    IRenderable& operator=(const IRenderable&) = delete;

    // With a program (shadow depth, outline mask) draw with it and no
    // material; with 0 draw with the renderable's own program.
    virtual void Render(GLuint program = 0) { (void)program; }
    virtual void RenderOutline(GLuint program) { (void)program; }
    // Whether the outline pass has anything to draw for this renderable.
    virtual bool IsOutlined() const { return false; }
    // True when every pixel it draws is wholly opaque, so that nothing drawn
    // under it before shows through; false when that is not known.
    virtual bool IsOpaque() const { return false; }
    // The box the renderable draws inside, in its own space, and the matrix
    // that places it; false when it does not know (then it may draw anywhere).
    virtual bool Bounds(glm::vec3& min, glm::vec3& max, glm::mat4& localToWorld) const {
        (void)min;
        (void)max;
        (void)localToWorld;
        return false;
    }
    virtual GLuint GetShader() { return 0; }

    // Joins every camera whose owner id is not in mCameras.
    void AddToCameras();

    // The inspectors' "Cameras" tree node: one check box per camera, checked
    // while that camera draws this renderable.
    void EditCameras();

    // The shared "size" and "mCameras" keys of the renderables' JSON.
    void CamerasToJson(Json::Value& value) const;
    void CamerasFromJson(const Json::Value& value);

    std::set<int> mCameras;   // owner ids of cameras that must not draw this
    bool mVisible = true;
    bool mBlendActive = false;
};
