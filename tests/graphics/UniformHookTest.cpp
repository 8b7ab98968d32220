/*
 * Checks the link, held in mUniform, between a ModelRenderer and a component on the same object
 * that supplies its shader uniforms. The link must be made in whichever order the two are
 * attached, the last supplier attached wins, and destroying a supplier clears the link only if it
 * is the one in use. Further tests cover texture names and the water scroll.
 */
#include "RenderComponentFixture.h"

#include "vexlorengine/graphics/Material.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/PlaneColor.h"
#include "vexlorengine/graphics/Text.h"
#include "vexlorengine/graphics/TextureComponent.h"
#include "vexlorengine/graphics/UniformTape.h"
#include "vexlorengine/graphics/WaterEffect.h"

using UniformHookTest = RenderComponentTest;

TEST_F(UniformHookTest, RendererFindsASupplierWhicheverIsInitialisedFirst) {
    // UniformTape sits before ModelRenderer in the class order, Material after.
    GameObject* belt = Make("Belt");
    // The supplier comes first here, so the link is made when the renderer arrives; for the box
    // below it is made when the supplier arrives.
    UniformTape* tape = Attach<UniformTape>(belt);
    ModelRenderer* beltRenderer = Attach<ModelRenderer>(belt);
    EXPECT_EQ(beltRenderer->mUniform, tape);

    GameObject* box = Make("Box");
    ModelRenderer* boxRenderer = Attach<ModelRenderer>(box);
    Material* material = Attach<Material>(box);
    EXPECT_EQ(boxRenderer->mUniform, material);
}

TEST_F(UniformHookTest, DestroyingASupplierUnhooksOnlyTheOneInUse) {
    GameObject* box = Make("Box");
    ModelRenderer* renderer = Attach<ModelRenderer>(box);
    Attach<Material>(box);
    PlaneColor* plane = Attach<PlaneColor>(box);
    ASSERT_EQ(renderer->mUniform, plane);   // the last initialised wins

    // Material has already lost the link to PlaneColor, so its removal must not clear it.
    box->RemoveComponent<Material>();
    EXPECT_EQ(renderer->mUniform, plane);
    box->RemoveComponent<PlaneColor>();
    EXPECT_EQ(renderer->mUniform, nullptr);
}

TEST_F(UniformHookTest, OnlyAModelRendererIsHooked) {
    GameObject* label = Make("Label");
    Attach<Text>(label);
    Attach<PlaneColor>(label);   // must not treat the text as a model renderer
    label->mAlive = false;
    mManager->Refresh();
    // There is nothing to compare: the test passes by getting through the destruction without a
    // crash.
    SUCCEED();
}

TEST_F(UniformHookTest, ObjectDestructionInClassOrderLeavesNoDanglingLink) {
    GameObject* box = Make("Box");
    Attach<ModelRenderer>(box);
    Attach<Material>(box);
    Attach<WaterEffect>(box);
    box->mAlive = false;
    mManager->Refresh();   // the renderer goes first, then the suppliers
    SUCCEED();
}

TEST_F(UniformHookTest, MaterialTextureNameRules) {
    GameObject* box = Make("Box");
    Material* material = Attach<Material>(box);
    // An unknown name is kept even though no texture is found for it.
    material->SetDiffuseTexture("NotRegistered");
    EXPECT_EQ(material->mDiffuseTex, "NotRegistered");
    EXPECT_EQ(material->mDiffuseTexture, nullptr);
    material->SetDiffuseTexture(nullptr);
    EXPECT_TRUE(material->mDiffuseTex.empty());
    // A name is set first so that the next call has something to clear.
    material->SetDiffuseTexture("x");
    material->SetDiffuseTexture("");
    EXPECT_TRUE(material->mDiffuseTex.empty());
}

TEST_F(UniformHookTest, TextureComponentWithoutANameWarns) {
    // The warning comes while the component is being attached, so capturing starts before that.
    testing::internal::CaptureStdout();
    GameObject* box = Make("Box");
    Attach<TextureComponent>(box);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Warning: Couldn't find texture: ()"), std::string::npos);
}

TEST_F(UniformHookTest, WaterAwakeResetsOnlyTheWaterScroll) {
    GameObject* pond = Make("Pond");
    WaterEffect* water = Attach<WaterEffect>(pond);
    // With a step of 1 the two calls bring the water time to 0.006 and the noise time to 0.004;
    // Awake must then clear the first and leave the second.
    FrameRateController::Instance()->mDt = 1.0f;
    water->Update();
    water->EditorUpdate();
    EXPECT_FLOAT_EQ(water->mWaterTime, 0.006f);
    EXPECT_FLOAT_EQ(water->mNoiseTime, 0.004f);
    water->Awake();
    EXPECT_EQ(water->mWaterTime, 0.0f);
    EXPECT_FLOAT_EQ(water->mNoiseTime, 0.004f);
}
