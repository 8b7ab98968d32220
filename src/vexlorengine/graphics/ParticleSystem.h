#pragma once
/*
 * ParticleSystem: the renderable behind every effect (dust, sparks,
 * explosions, trails, pickups). It owns a fixed pool of particles, each a
 * small copy of one registered model spawned in an area around the object
 * (a point, a line or a sphere), flying in a random direction within a cone
 * of angles at a random speed, changing colour and scale over a random
 * lifetime and spinning. Particles are drawn with "Phong" or, with
 * mShaderPlane, with the flat "PlaneColor" program.
 *
 * Game code starts and stops an effect with mActive, empties it with
 * KillAllParticles and resizes it with SetParticleCount. Every random draw
 * comes from the engine's 15-bit source.
 *
 * Every pool entry is in exactly one of the live and dead lists. With
 * mLoop off a particle is spawned once: after its lifetime it stays in the
 * live list, not drawn, until the system is reset.
 */
#include "vexlorengine/graphics/IRenderable.h"
#include "vexlorengine/graphics/Particle.h"

#include <glm/glm.hpp>

#include <list>
#include <string>
#include <utility>
#include <vector>

class GameObject;
class Model;

class ParticleSystem : public IRenderable {
    VEXLOR_COMPONENT(ParticleSystem, IRenderable)
public:
    enum AreaType : int { Line = 0, Sphere = 1, Point = 2 };

    struct Area {
        std::string mName = "Point";
        int mType = Point;
    };

    // Largest pool a file or the inspector may ask for.
    static constexpr int kMaxParticles = 100000;

    // Spawn areas as the inspector lists them.
    static const std::vector<std::pair<const char*, int>>& SpawnAreas();
    // "Line" 0, "Point" 2, any other name a sphere.
    static int AreaTypeFromName(const std::string& name);

    // The editor's shared "Preview" flag and its selection: a system runs in
    // the editor only while the flag is set and its object is selected.
    static bool sPreview;
    static const GameObject* sSelectedObject;

    ParticleSystem() = default;
    ~ParticleSystem() override;

    void Initialize() override;
    void Update() override;
    void EditorUpdate() override;
    void Awake() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void Render(GLuint program = 0) override;
    GLuint GetShader() override { return mProgram; }
    // Its particles are drawn in their colours at full alpha.
    bool IsOpaque() const override { return !mBlendActive; }

    void ChooseShader();
    // Rebuilds the pool with n fresh particles (n is kept within 0 and
    // kMaxParticles), all dead.
    void SetParticleCount(int n);
    void KillAllParticles();
    void UpdateParticles();
    void SpawnParticles();

    const std::list<Particle*>& GetLiveList() const { return mLiveList; }
    const std::list<Particle*>& GetDeadList() const { return mDeadList; }
    const std::vector<Particle>& GetPool() const { return mPool; }
    float GetSpawnTimer() const { return mSpawnTimer; }
    // "LocalToWorld" of one particle.
    static glm::mat4 ParticleToWorld(const Particle& particle);

    bool mShadow = false;
    bool mActive = true;
    Model* mModel = nullptr;
    std::string mModelName;
    bool mShaderPlane = false;
    float mMaxSpawnTime = 0.0f;
    GLuint mProgram = 0;
    float mMinVelocity = 0.0f;
    float mMaxVelocity = 0.0f;
    glm::vec3 mMinScale{0.0f};
    glm::vec3 mMaxScale{0.0f};
    glm::vec3 mMinScaleEnd{0.0f};
    glm::vec3 mMaxScaleEnd{0.0f};
    bool mMaintainAspectRatio = false;
    bool mLoop = true;
    glm::vec3 mDirection{0.0f};
    glm::vec2 mHorizontalAngle{0.0f, 0.0f};   // {min, max} degrees
    glm::vec2 mVerticalAngle{0.0f, 0.0f};     // {min, max} degrees
    float mMinRotationX = 0.0f;
    float mMinRotationY = 0.0f;
    float mMinRotationZ = 0.0f;
    float mMaxRotationX = 0.0f;
    float mMaxRotationY = 0.0f;
    float mMaxRotationZ = 0.0f;
    bool mRotateWhileMoving = false;
    float mVelocityRotation = 0.0f;
    glm::vec3 mDiffuseMin{0.0f};
    glm::vec3 mDiffuseMax{0.0f};
    glm::vec3 mDiffuseEndMin{0.0f};
    glm::vec3 mDiffuseEndMax{0.0f};
    glm::vec3 mAmbient{0.0f};
    glm::vec3 mSpecular{0.0f};
    float mShininess = 0.0f;
    bool mRandomColor = false;
    bool mForgetAmbient = false;
    float mMinLifeTime = 1.0f;
    float mMaxLifeTime = 1.0f;
    int mNumberParticlesTotal = 0;
    Area mArea;
    float mAreaRadius = 1.0f;
    glm::vec3 mAreaInitLine{0.0f};
    glm::vec3 mAreaEndLine{0.0f};
    glm::vec3 mAreaPoint{0.0f};
    bool mAreaSamePosParticleSys = true;
    glm::vec3 mAxisRotation{0.0f};

private:
    // Sections of the inspector, top to bottom.
    void EditEmission();
    void EditScale();
    void EditDirection();
    void EditRotation();
    void EditArea();
    void EditColor();

    void BuildPool(int n);
    void SpawnOne(Particle& particle);
    glm::vec3 OwnerPosition() const;
    glm::vec3 RandomSpawnPosition() const;
    glm::vec3 RandomDirection();
    void RandomScales(Particle& particle) const;
    void RandomColors(Particle& particle) const;
    void RenderShadow(GLuint program) const;
    void RenderScene() const;

    std::vector<Particle> mPool;
    std::list<Particle*> mLiveList;
    std::list<Particle*> mDeadList;
    float mSpawnTimer = 0.0f;
};
