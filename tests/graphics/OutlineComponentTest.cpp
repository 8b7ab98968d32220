/*
 * Checks that adding an outline component also gives its object a model renderer with the sphere
 * model and Phong shader, and that the outline is listed in the graphics manager for exactly as
 * long as its object lives.
 */
#include "graphics/GlTestContext.h"

#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/OutlineComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

TEST(OutlineComponentTest, GivesItsObjectASphereModelRendererAndLeavesTheListWhenDestroyed) {
    REQUIRE_RENDERER();
    GraphicsManager* g = GraphicsManager::Instance();
    auto object = std::make_unique<GameObject>("Outlined");
    OutlineComponent* outline = object->AddComponent<OutlineComponent>();
    ModelRenderer* renderer = object->GetComponent<ModelRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(outline->mModelRenderer, renderer);
    EXPECT_EQ(renderer->mModel, g->mModels.at("Sphere"));
    EXPECT_EQ(renderer->GetShader(), g->mShaders.at("Phong"));
    EXPECT_EQ(std::count(g->mOutlineComponents.begin(), g->mOutlineComponents.end(), outline), 1);

    object.reset();
    // The outline is gone by now, so its pointer serves only as an address to look for and must
    // not be dereferenced.
    EXPECT_EQ(std::count(g->mOutlineComponents.begin(), g->mOutlineComponents.end(), outline), 0);
}
