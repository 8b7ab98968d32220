// Every render component reads back what it writes, under the keys and
// JSON types that level files hold.
#include "RenderComponentFixture.h"

#include "vexlorengine/core/JsonFile.h"
#include "vexlorengine/ecs/ComponentRegistry.h"

namespace {

// className is the name the registry builds from. settings has to be complete, since a key that
// the component writes but the row lacks shows up as a difference.
struct Row {
    const char* className;
    const char* settings;   // exactly what ToJson writes after reading it
};

// The fractions are sums of powers of two (0.0078125 is 1 / 128), so they pass through float
// unchanged, whereas 0.1 would widen to 0.10000000149. The text null stands for a component that
// writes nothing. size repeats the number of ids in mCameras, so [3, 17] goes with 2.
// mOutlineColor appears where mOutlineActive is true and is absent where it is false. Keys must be
// spelled exactly as the components write them, mLighType and mOutterCone included.
const Row kRows[] = {
    {"Camera", R"({"mActive": true, "mCameraType": 1, "mFar": 500.0, "mFOV": 0.75, "mNear": 0.5,
                  "mPreference": 100, "mRenderSkyBox": false, "mSize": 10.0,
                  "mViewport": {"mPos": {"x": 4, "y": 8}, "mSize": {"x": 1, "y": 2}}})"},
    {"CameraFreeMovement", "null"},
    {"Light", R"({"mActive": true, "mAmbient": {"x": 0.25, "y": 0.5, "z": 0.125}, "mConstantAtt": 1.0,
                 "mDiffuse": {"x": 1.0, "y": 0.75, "z": 0.5}, "mFalloff": 2.0, "mFirstLight": true,
                 "mInnerCone": 0.25, "mLighType": 2, "mLinearAtt": 0.5, "mOutterCone": 0.75,
                 "mQuadtraticAtt": 0.25, "mSpecular": {"x": 0.5, "y": 0.5, "z": 0.5}})"},
    {"ModelRenderer", R"({"mBlendActive": true, "mCameras": [3, 17], "mMaterialFromLoad": true,
                         "mModelName": "Cube", "mOutlineActive": true, "mOutlineColor": {"x": 1.0, "y": 0.5, "z": 0.0},
                         "mShaderName": "PlaneColor", "mVisible": false, "size": 2})"},
    {"ModelRenderer", R"({"mBlendActive": false, "mCameras": [], "mMaterialFromLoad": false, "mModelName": "Sphere",
                         "mOutlineActive": false, "mShaderName": "Phong", "mVisible": true, "size": 0})"},
    {"Text", R"({"lBasque": "Jolastu", "lCatalan": "Jugar", "lEnglish": "Play the game", "lSpanish": "Jugar",
                "mCameras": [5], "mColor": {"x": 1.0, "y": 0.5, "z": 0.25}, "mFontName": "ChildHood",
                "mLanguage": 3, "mMultiLanguage": false, "mScale": 0.0078125, "mVisible": true, "size": 1})"},
    {"Material", R"({"mAmbient": {"x": 0.25, "y": 0.0, "z": 0.5}, "mDiffuse": {"x": 0.5, "y": 0.5, "z": 1.0},
                    "mDiffuseTex": "Wood", "mShininess": 32.0, "mSpecular": {"x": 1.0, "y": 1.0, "z": 0.0}})"},
    {"PlaneColor", R"({"mColor": {"w": 0.5, "x": 1.0, "y": 0.25, "z": 0.0}})"},
    {"TextureComponent", R"({"mTexName": "Noise"})"},
    {"UniformTape", "null"},
    {"WaterEffect", R"({"mNoiseName": "Noise", "mNoiseVel": 0.0625, "mRepetitionsTexture": 8.0,
                       "mWaterName": "Sea", "mWaterVel": 0.125})"},
    {"ParticleSystem", R"({"mActive": false, "mAmbient": {"x": 0.5, "y": 0.5, "z": 0.5},
        "mArea.mName": "Line", "mAreaEndLine": {"x": 1.0, "y": 0.0, "z": 0.0},
        "mAreaInitLine": {"x": -1.0, "y": 0.0, "z": 0.0}, "mAreaPoint": {"x": 0.0, "y": 1.0, "z": 0.0},
        "mAreaRadius": 2.5, "mAreaSamePosParticleSys": false, "mAxisRotation": {"x": 0.0, "y": 1.0, "z": 0.0},
        "mCameras": [9], "mDiffuseEndMax": {"x": 1.0, "y": 1.0, "z": 1.0},
        "mDiffuseEndMin": {"x": 0.5, "y": 0.5, "z": 0.5}, "mDiffuseMax": {"x": 1.0, "y": 0.5, "z": 0.0},
        "mDiffuseMin": {"x": 0.75, "y": 0.25, "z": 0.0}, "mDirection": {"x": 0.0, "y": 1.0, "z": 0.0},
        "mForgetAmbient": true, "mHorizontalAngle": {"x": 10.0, "y": 350.0}, "mLoop": false,
        "mMaintainAspectRatio": true, "mMaxLifeTime": 2.5, "mMaxRotationX": 90.0, "mMaxRotationY": 45.0,
        "mMaxRotationZ": 30.0, "mMaxScale": {"x": 0.5, "y": 0.5, "z": 0.5},
        "mMaxScaleEnd": {"x": 0.25, "y": 0.25, "z": 0.25}, "mMaxSpawnTime": 0.0625, "mMaxVelocity": 0.5,
        "mMinLifeTime": 1.5, "mMinRotationX": 1.0, "mMinRotationY": 2.0, "mMinRotationZ": 3.0,
        "mMinScale": {"x": 0.25, "y": 0.25, "z": 0.25}, "mMinScaleEnd": {"x": 0.125, "y": 0.125, "z": 0.125},
        "mMinVelocity": 0.25, "mModelName": "Cube", "mNumberParticlesTotal": 40, "mRandomColor": true,
        "mRotateWhileMoving": true, "mShaderPlane": true, "mShadow": true, "mShininess": 16.0,
        "mSpecular": {"x": 0.25, "y": 0.25, "z": 0.25}, "mVelocityRotation": 5.0,
        "mVerticalAngle": {"x": 0.0, "y": 45.0}, "size": 1})"},
};

// Uses EXPECT because gtest's ASSERT macros cannot stand in a function that returns a value. Bad
// text therefore records a failure, and the caller still gets a value back.
Json::Value Parse(const char* text) {
    Json::Value value;
    EXPECT_TRUE(JsonFile::Parse(text, value)) << text;
    return value;
}

} // namespace

class RenderComponentsJsonTest : public RenderComponentTest {
protected:
    // The registry has to be filled before a test asks it for a class. This runs ahead of each
    // test, so registering the same classes again in one process must do no harm.
    void SetUp() override {
        RenderComponentTest::SetUp();
        RegisterEngineComponents();
    }
};

TEST_F(RenderComponentsJsonTest, EveryComponentWritesBackWhatItRead) {
    for (const Row& row : kRows) {
        // The component is built loose, without a GameObject and without Initialize, so FromJson
        // and ToJson have to work with no owner.
        std::unique_ptr<Component> component = ComponentRegistry::Instance()->Build(row.className);
        ASSERT_NE(component, nullptr) << row.className;
        EXPECT_EQ(component->GetTypeName(), row.className);
        Json::Value settings = Parse(row.settings);
        component->FromJson(settings);
        // Starts as null, which is what the rows with null expect when ToJson adds nothing.
        Json::Value written;
        component->ToJson(written);
        // The expected side is parsed from the row again, so it does not depend on what FromJson
        // did with settings. Both sides pass through the same writer, which makes the row's
        // spacing irrelevant, and a mismatch prints both texts in full.
        EXPECT_EQ(JsonFile::ToStyledText(written), JsonFile::ToStyledText(Parse(row.settings))) << row.className;
    }
}

TEST_F(RenderComponentsJsonTest, ObjectWithRenderComponentsRoundTripsThroughItsLevelForm) {
    GameObject* source = Make("Lamp");
    Json::Value components(Json::objectValue);
    for (const char* name : {"Light", "ModelRenderer", "Material", "ParticleSystem"}) {
        for (const Row& row : kRows) {
            if (std::string(row.className) == name) {
                components[name] = Parse(row.settings);
                // ModelRenderer has two rows. Stopping at the first match takes the one with an
                // outline colour and two camera ids.
                break;
            }
        }
    }
    source->LoadComponents(components);
    Json::Value first;
    source->SaveComponents(first);
    GameObject* copy = Make("Copy");
    // The copy reads what the source saved, not the rows, so the saved form alone must carry
    // everything that loading needs.
    copy->LoadComponents(first);
    Json::Value second;
    copy->SaveComponents(second);
    EXPECT_EQ(JsonFile::ToStyledText(first), JsonFile::ToStyledText(second));
    // The comparison above would hold even if both loads dropped the same setting. Checking Light
    // against the row it came from closes that gap for one component.
    EXPECT_EQ(JsonFile::ToStyledText(first["Light"]), JsonFile::ToStyledText(components["Light"]));
}
