/*
 * Simulates and draws a fixed pool of particles that are recycled instead of allocated. BuildPool
 * creates the records and two lists of pointers into them: SpawnParticles moves entries from the
 * dead list to the live one, and UpdateParticles ages, moves and recolours the live ones and hands
 * expired ones back while looping is on. Rendering walks the live list only. FromJson just stores
 * settings, so Initialize must follow to resolve the model, choose the shader and build the pool.
 * Random values are drawn in a fixed order, which a seeded run depends on to repeat.
 */
#include "vexlorengine/graphics/ParticleSystem.h"

#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/JsonVector.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/LineRenderer.h"
#include "vexlorengine/graphics/Model.h"
#include "vexlorengine/graphics/NameCombo.h"
#include "vexlorengine/graphics/ParticleRandom.h"
#include "vexlorengine/graphics/ShaderProgram.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <iostream>

namespace {

float Radians(float degrees) { return degrees * glm::pi<float>() / 180.0f; }

// Each coordinate cut to whole thousandths, as the line ends are drawn.
glm::vec3 TruncateThousandths(const glm::vec3& v) {
    return glm::vec3(glm::trunc(v * 1000.0f)) / 1000.0f;
}

// Progress through a life, at most 1: a zero lifetime counts as over, and a
// spent particle that keeps moving (loop off) cannot push its colour to
// infinity.
float LifeFraction(const Particle& particle) {
    return particle.mLifeTime > 0.0f ? std::min(particle.mAge / particle.mLifeTime, 1.0f) : 1.0f;
}

float ReadFloat(const Json::Value& value) { return value.asFloat(); }

void ReadRange(glm::vec2& out, const Json::Value& value) {
    out = glm::vec2(ReadFloat(value["x"]), ReadFloat(value["y"]));
}

} // namespace

// One switch and one selection shared by all systems: the Preview checkbox of any of them acts on
// whichever object is selected.
bool ParticleSystem::sPreview = false;
const GameObject* ParticleSystem::sSelectedObject = nullptr;

// The labels double as the names saved in JSON, so they must match the ones AreaTypeFromName tests
// for; a new area needs an entry in both.
const std::vector<std::pair<const char*, int>>& ParticleSystem::SpawnAreas() {
    static const std::vector<std::pair<const char*, int>> kAreas = {{"Point", Point}, {"Line", Line}, {"Sphere", Sphere}};
    return kAreas;
}

int ParticleSystem::AreaTypeFromName(const std::string& name) {
    if (name == "Line") return Line;
    if (name == "Point") return Point;
    // Sphere itself and any unknown or empty name end up here.
    return Sphere;
}

ParticleSystem::~ParticleSystem() = default;

// mShaderPlane also decides which uniforms RenderScene writes, so this has to run after each
// change of the flag to keep program and uniforms in step.
void ParticleSystem::ChooseShader() {
    mProgram = GraphicsManager::Instance()->GetShader(mShaderPlane ? "PlaneColor" : "Phong");
}

void ParticleSystem::Initialize() {
    ChooseShader();
    GraphicsManager* graphics = GraphicsManager::Instance();
    if (graphics->mLevelLoaded) AddToCameras();
    // Resolved before the pool is built, because BuildPool copies the pointer into each particle.
    mModel = graphics->GetModel(mModelName);
    BuildPool(mNumberParticlesTotal);
}

void ParticleSystem::SetParticleCount(int n) {
    mNumberParticlesTotal = n;
    BuildPool(n);
}

// Discards the whole current pool and starts again with every particle dead. The count is forced
// into 0 to kMaxParticles, and a corrected count is written back so that the saved setting matches
// the pool.
void ParticleSystem::BuildPool(int n) {
    const int count = std::clamp(n, 0, kMaxParticles);
    if (count != n) {
        std::cout << "WARNING: ParticleSystem: " << n << " particles asked for, the pool holds " << count << std::endl;
        mNumberParticlesTotal = count;
    }
    // Both lists point into mPool, so they are emptied before assign invalidates those pointers.
    // The vector must not be resized anywhere else without refilling them.
    mLiveList.clear();
    mDeadList.clear();
    mPool.assign(static_cast<size_t>(count), Particle());
    const glm::vec3 origin = OwnerPosition();
    for (Particle& particle : mPool) {
        particle.mPosition = origin;
        particle.mModel = mModel;
        particle.mDirection = mDirection;
        mDeadList.push_back(&particle);
    }
}

void ParticleSystem::Update() {
    if (!mEnabled) return;
    // Existing particles move first: those that expire now can be reused by the spawn below, and
    // new ones are not aged until the next update. Switching mActive off stops spawning only; live
    // particles carry on.
    UpdateParticles();
    if (mActive) SpawnParticles();
}

void ParticleSystem::EditorUpdate() {
    if (sPreview && mOwner && mOwner == sSelectedObject) Update();
}

void ParticleSystem::Awake() { KillAllParticles(); }

void ParticleSystem::KillAllParticles() {
    // splice relinks the list nodes without copying. mAlive may stay true on the moved particles,
    // which has no effect until SpawnOne sets it again.
    mDeadList.splice(mDeadList.end(), mLiveList);
}

void ParticleSystem::UpdateParticles() {
    const float dt = FrameRateController::Instance()->mDt;
    const float spin = Radians(mVelocityRotation);
    mSpawnTimer += dt;
    for (auto it = mLiveList.begin(); it != mLiveList.end();) {
        Particle& particle = **it;
        particle.mAge += dt;
        if (particle.mAge > particle.mLifeTime) particle.mAlive = false;
        // With looping off an expired particle stays in the live list, undrawn but still moving,
        // and does not return to the pool. Each record then spawns once until a reset, a rebuild
        // or renewed looping frees it.
        if (!particle.mAlive && mLoop) {
            mDeadList.push_back(&particle);
            it = mLiveList.erase(it);
            continue;
        }
        // A fixed step per update: the speed is in units per update.
        particle.mPosition += particle.mSpeed * particle.mDirection;
        const float f = LifeFraction(particle);
        // Blends from the current colour, not the start one, so it runs ahead of a linear fade.
        // Going from 1 to 0 over a life of 1 in steps of 0.25, the values are 0.75, 0.375, 0.09375
        // and 0.
        particle.mDiffuse += (particle.mEndDiffuse - particle.mDiffuse) * f;
        if (mRotateWhileMoving) particle.mRotation += glm::vec3(spin);
        // A non-zero axis entry is just a switch; its size and sign do not matter. It adds to the
        // spin above, so with both on and mVelocityRotation at 5 that axis turns 10 degrees per
        // update.
        for (int axis = 0; axis < 3; ++axis)
            if (mAxisRotation[axis] != 0.0f) particle.mRotation[axis] += spin;
        // Linear, since it starts from mStartScale each time: from 2 to 4, halfway through life
        // gives 3.
        particle.mScale = particle.mStartScale + (particle.mEndScale - particle.mStartScale) * f;
        ++it;
    }
}

void ParticleSystem::SpawnParticles() {
    if (!(mSpawnTimer > mMaxSpawnTime)) return;
    size_t count = mDeadList.size();
    // An interval of 0 releases the whole dead list at once. Otherwise one particle is due per
    // full interval: a timer of 0.35 with an interval of 0.1 gives 3. A negative interval gives
    // none.
    if (mMaxSpawnTime != 0.0f) {
        const double intervals = std::trunc(static_cast<double>(mSpawnTimer) / mMaxSpawnTime);
        // The limit is applied as a double, because converting a quotient too large for size_t
        // would be undefined.
        count = intervals <= 0.0 ? 0 : static_cast<size_t>(std::min(intervals, static_cast<double>(count)));
    }
    for (size_t i = 0; i < count && !mDeadList.empty(); ++i) {
        Particle* particle = mDeadList.front();
        mDeadList.pop_front();
        mLiveList.push_back(particle);
        // The time beyond the last full interval is dropped, 0.05 in the example above. While the
        // dead list is empty the timer is not reset, so the time waited counts towards the next
        // release.
        mSpawnTimer = 0.0f;
        SpawnOne(*particle);
    }
}

// The draws below share one random sequence, so reordering them changes what a seeded run spawns.
// The age is reset here because moving a record to the dead list leaves it as it was.
void ParticleSystem::SpawnOne(Particle& particle) {
    particle.mAlive = true;
    particle.mAge = 0.0f;
    particle.mPosition = RandomSpawnPosition();
    particle.mModel = mModel;
    particle.mSpeed = ParticleRandom::Thousandths(mMinVelocity, mMaxVelocity);
    RandomScales(particle);
    RandomColors(particle);
    particle.mLifeTime = ParticleRandom::Thousandths(mMinLifeTime, mMaxLifeTime);
    particle.mRotation.x = Radians(ParticleRandom::Thousandths(mMinRotationX, mMaxRotationX));
    particle.mRotation.y = Radians(ParticleRandom::Thousandths(mMinRotationY, mMaxRotationY));
    particle.mRotation.z = Radians(ParticleRandom::Thousandths(mMinRotationZ, mMaxRotationZ));
    particle.mDirection = RandomDirection();
}

glm::vec3 ParticleSystem::OwnerPosition() const {
    return mOwner ? mOwner->mTransform.mWorldPosition : glm::vec3(0.0f);
}

glm::vec3 ParticleSystem::RandomSpawnPosition() const {
    const glm::vec3 centre = mAreaSamePosParticleSys ? OwnerPosition() : mAreaPoint;
    if (mArea.mType == Point) return centre;
    if (mArea.mType == Line) {
        // The line is placed relative to the owner; centre is not used. With r at 0.25 the
        // particle sits a quarter of the way from start to end.
        const float r = static_cast<float>(ParticleRandom::UpTo(1000)) / 1000.0f;
        return OwnerPosition() + TruncateThousandths(mAreaInitLine) * (1.0f - r) +
               TruncateThousandths(mAreaEndLine) * r;
    }
    glm::vec3 offset;
    for (int axis = 0; axis < 3; ++axis) {
        const int n = ParticleRandom::UpTo(1000);
        // The parity of one draw supplies the sign: 400 becomes -400 and 401 stays 401.
        offset[axis] = static_cast<float>(n % 2 == 0 ? -n : n);
    }
    const float length = glm::length(offset);
    // Three zero draws have no direction: the particle starts at the centre.
    const glm::vec3 unit = length > 0.0f ? offset / length : glm::vec3(0.0f);
    // The distance is roughly uniform along the radius, so particles are denser near the centre. A
    // radius of 2.5 draws 0 to 2500 thousandths; a negative one gives 0 and spawns at the centre.
    const float distance =
        static_cast<float>(ParticleRandom::UpTo(ParticleRandom::Truncate(mAreaRadius * 1000.0f))) / 1000.0f;
    return centre + unit * distance;
}

glm::vec3 ParticleSystem::RandomDirection() {
    // Whole degrees from the lower bound: a range of 0.5 to 3.2 can give 0.5, 1.5 or 2.5.
    const float h = Radians(ParticleRandom::WholeSteps(mHorizontalAngle.x, mHorizontalAngle.y));
    const float v = Radians(ParticleRandom::WholeSteps(mVerticalAngle.x, mVerticalAngle.y));
    // v is measured from +Y and h turns around Y from +Z: v = 0 points along +Y, h = 90 with v =
    // 90 along +X. The result is kept in mDirection, so ToJson saves the direction of the latest
    // spawn and BuildPool gives it to new records.
    mDirection = glm::normalize(glm::vec3(std::sin(h) * std::sin(v), std::cos(v), std::cos(h) * std::sin(v)));
    return mDirection;
}

void ParticleSystem::RandomScales(Particle& particle) const {
    if (mMaintainAspectRatio) {
        // Only the x ranges count here, and one draw serves all three axes.
        particle.mStartScale = glm::vec3(ParticleRandom::Thousandths(mMinScale.x, mMaxScale.x));
        particle.mEndScale = glm::vec3(ParticleRandom::Thousandths(mMinScaleEnd.x, mMaxScaleEnd.x));
    } else {
        for (int axis = 0; axis < 3; ++axis)
            particle.mStartScale[axis] = ParticleRandom::Thousandths(mMinScale[axis], mMaxScale[axis]);
        for (int axis = 0; axis < 3; ++axis)
            particle.mEndScale[axis] = ParticleRandom::Thousandths(mMinScaleEnd[axis], mMaxScaleEnd[axis]);
    }
    particle.mScale = particle.mStartScale;
}

void ParticleSystem::RandomColors(Particle& particle) const {
    if (mRandomColor) {
        glm::vec4 color(1.0f);
        for (int channel = 0; channel < 3; ++channel)
            color[channel] = static_cast<float>(ParticleRandom::UpTo(255)) / 255.0f;
        // Start and end colour are equal, so the fade in UpdateParticles changes nothing.
        particle.mDiffuse = particle.mEndDiffuse = particle.mAmbient = color;
        particle.mSpecular = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
        particle.mShininess = 0.0f;
        return;
    }
    glm::vec4 start(1.0f), end(1.0f);
    for (int channel = 0; channel < 3; ++channel)
        start[channel] = ParticleRandom::ByteChannel(mDiffuseMin[channel], mDiffuseMax[channel]);
    for (int channel = 0; channel < 3; ++channel)
        end[channel] = ParticleRandom::ByteChannel(mDiffuseEndMin[channel], mDiffuseEndMax[channel]);
    particle.mDiffuse = start;
    particle.mEndDiffuse = end;
    // A forgotten ambient is the midpoint of the two diffuse colours: 0.2 and 0.6 give 0.4. It is
    // fixed at spawn and does not follow the fade.
    particle.mAmbient = mForgetAmbient ? (start + end) * 0.5f : glm::vec4(mAmbient, 1.0f);
    particle.mSpecular = glm::vec4(mSpecular, 1.0f);
    particle.mShininess = mShininess;
}

// Applied to a vertex from right to left: scale, then rotation, then translation, so rotation
// turns the particle about its own origin.
glm::mat4 ParticleSystem::ParticleToWorld(const Particle& particle) {
    glm::mat4 model = glm::translate(glm::mat4(1.0f), particle.mPosition);
    model *= glm::mat4_cast(glm::quat(particle.mRotation));
    return glm::scale(model, particle.mScale);
}

void ParticleSystem::Render(GLuint program) {
    if (program != 0)
        RenderShadow(program);
    else
        RenderScene();
}

void ParticleSystem::RenderShadow(GLuint program) const {
    if (!mShadow) return;
    for (const Particle* particle : mLiveList) {
        if (!particle->mAlive || !particle->mModel) continue;
        ShaderProgram::SetMat4(program, "LocalToWorld", ParticleToWorld(*particle));
        particle->mModel->Draw();
    }
}

void ParticleSystem::RenderScene() const {
    for (const Particle* particle : mLiveList) {
        if (!particle->mAlive || !particle->mModel) continue;
        ShaderProgram::SetMat4(mProgram, "LocalToWorld", ParticleToWorld(*particle));
        if (mShaderPlane) {
            ShaderProgram::SetVec4(mProgram, "color", glm::vec4(glm::vec3(particle->mDiffuse), 1.0f));
        } else {
            // Written again for each particle, since each carries its own colours and the program
            // keeps the values of the previous draw.
            ShaderProgram::SetVec3(mProgram, "material.ambient", glm::vec3(particle->mAmbient));
            ShaderProgram::SetVec3(mProgram, "material.diffuse", glm::vec3(particle->mDiffuse));
            ShaderProgram::SetVec3(mProgram, "material.specular", glm::vec3(particle->mSpecular));
            ShaderProgram::SetFloat(mProgram, "material.shininess", particle->mShininess);
            ShaderProgram::SetInt(mProgram, "material.typeOfMaterial", 0);
        }
        particle->mModel->Draw();
    }
}

void ParticleSystem::ToJson(Json::Value& value) {
    value["mShaderPlane"] = mShaderPlane;
    value["mMaxSpawnTime"] = mMaxSpawnTime;
    value["mMinVelocity"] = mMinVelocity;
    value["mMaxVelocity"] = mMaxVelocity;
    JsonWriteVec3(mMinScale, value["mMinScale"]);
    JsonWriteVec3(mMaxScale, value["mMaxScale"]);
    JsonWriteVec3(mMinScaleEnd, value["mMinScaleEnd"]);
    JsonWriteVec3(mMaxScaleEnd, value["mMaxScaleEnd"]);
    value["mMaintainAspectRatio"] = mMaintainAspectRatio;
    value["mShadow"] = mShadow;
    JsonWriteVec3(mDirection, value["mDirection"]);
    JsonWriteVec2(mHorizontalAngle, value["mHorizontalAngle"]);
    JsonWriteVec2(mVerticalAngle, value["mVerticalAngle"]);
    JsonWriteVec3(mAmbient, value["mAmbient"]);
    JsonWriteVec3(mDiffuseMin, value["mDiffuseMin"]);
    JsonWriteVec3(mDiffuseMax, value["mDiffuseMax"]);
    JsonWriteVec3(mDiffuseEndMin, value["mDiffuseEndMin"]);
    JsonWriteVec3(mDiffuseEndMax, value["mDiffuseEndMax"]);
    JsonWriteVec3(mSpecular, value["mSpecular"]);
    value["mShininess"] = mShininess;
    value["mMinLifeTime"] = mMinLifeTime;
    value["mMaxLifeTime"] = mMaxLifeTime;
    value["mRandomColor"] = mRandomColor;
    value["mForgetAmbient"] = mForgetAmbient;
    value["mLoop"] = mLoop;
    value["mNumberParticlesTotal"] = mNumberParticlesTotal;
    JsonWriteVec3(mAreaPoint, value["mAreaPoint"]);
    JsonWriteVec3(mAreaInitLine, value["mAreaInitLine"]);
    JsonWriteVec3(mAreaEndLine, value["mAreaEndLine"]);
    value["mAreaRadius"] = mAreaRadius;
    value["mAreaSamePosParticleSys"] = mAreaSamePosParticleSys;
    // The key is flat, with a dot in its name. The type is not saved; FromJson derives it from the
    // name.
    value["mArea.mName"] = mArea.mName;
    value["mMinRotationX"] = mMinRotationX;
    value["mMinRotationY"] = mMinRotationY;
    value["mMinRotationZ"] = mMinRotationZ;
    value["mMaxRotationX"] = mMaxRotationX;
    value["mMaxRotationY"] = mMaxRotationY;
    value["mMaxRotationZ"] = mMaxRotationZ;
    JsonWriteVec3(mAxisRotation, value["mAxisRotation"]);
    value["mRotateWhileMoving"] = mRotateWhileMoving;
    value["mVelocityRotation"] = mVelocityRotation;
    value["mModelName"] = mModelName;
    value["mActive"] = mActive;
    CamerasToJson(value);
}

// Missing keys read as false, 0 or an empty string for the fields converted here directly. The
// pool and the program do not change until Initialize runs.
void ParticleSystem::FromJson(Json::Value& value) {
    mShaderPlane = value["mShaderPlane"].asBool();
    mMaxSpawnTime = ReadFloat(value["mMaxSpawnTime"]);
    mMinVelocity = ReadFloat(value["mMinVelocity"]);
    mMaxVelocity = ReadFloat(value["mMaxVelocity"]);
    JsonReadVec3(mMinScale, value["mMinScale"]);
    JsonReadVec3(mMaxScale, value["mMaxScale"]);
    JsonReadVec3(mMinScaleEnd, value["mMinScaleEnd"]);
    JsonReadVec3(mMaxScaleEnd, value["mMaxScaleEnd"]);
    mMaintainAspectRatio = value["mMaintainAspectRatio"].asBool();
    mShadow = value["mShadow"].asBool();
    JsonReadVec3(mDirection, value["mDirection"]);
    ReadRange(mHorizontalAngle, value["mHorizontalAngle"]);
    ReadRange(mVerticalAngle, value["mVerticalAngle"]);
    JsonReadVec3(mAmbient, value["mAmbient"]);
    JsonReadVec3(mDiffuseMin, value["mDiffuseMin"]);
    JsonReadVec3(mDiffuseMax, value["mDiffuseMax"]);
    JsonReadVec3(mDiffuseEndMin, value["mDiffuseEndMin"]);
    JsonReadVec3(mDiffuseEndMax, value["mDiffuseEndMax"]);
    JsonReadVec3(mSpecular, value["mSpecular"]);
    mShininess = ReadFloat(value["mShininess"]);
    mMinLifeTime = ReadFloat(value["mMinLifeTime"]);
    mMaxLifeTime = ReadFloat(value["mMaxLifeTime"]);
    mRandomColor = value["mRandomColor"].asBool();
    mForgetAmbient = value["mForgetAmbient"].asBool();
    mLoop = value["mLoop"].asBool();
    mNumberParticlesTotal = value["mNumberParticlesTotal"].asInt();
    JsonReadVec3(mAreaPoint, value["mAreaPoint"]);
    JsonReadVec3(mAreaInitLine, value["mAreaInitLine"]);
    JsonReadVec3(mAreaEndLine, value["mAreaEndLine"]);
    mAreaRadius = ReadFloat(value["mAreaRadius"]);
    mAreaSamePosParticleSys = value["mAreaSamePosParticleSys"].asBool();
    mArea.mName = value["mArea.mName"].asString();
    mArea.mType = AreaTypeFromName(mArea.mName);
    JsonReadVec3(mAxisRotation, value["mAxisRotation"]);
    mMinRotationX = ReadFloat(value["mMinRotationX"]);
    mMinRotationY = ReadFloat(value["mMinRotationY"]);
    mMinRotationZ = ReadFloat(value["mMinRotationZ"]);
    mMaxRotationX = ReadFloat(value["mMaxRotationX"]);
    mMaxRotationY = ReadFloat(value["mMaxRotationY"]);
    mMaxRotationZ = ReadFloat(value["mMaxRotationZ"]);
    mRotateWhileMoving = value["mRotateWhileMoving"].asBool();
    mVelocityRotation = ReadFloat(value["mVelocityRotation"]);
    mModelName = value["mModelName"].asString();
    mActive = value["mActive"].asBool();
    CamerasFromJson(value);
}

void ParticleSystem::Edit() {
    EditEmission();
    if (ImGui::TreeNode("Velocity")) {
        ImGui::InputFloat("Min", &mMinVelocity);
        ImGui::InputFloat("Max", &mMaxVelocity);
        ImGui::TreePop();
    }
    EditScale();
    EditDirection();
    EditRotation();
    EditArea();
    ImGui::Checkbox("Shadow", &mShadow);
    EditColor();
    // Includes expired particles that wait in the live list while looping is off.
    ImGui::Text("Current particles : %d", static_cast<int>(mLiveList.size()));
    ImGui::Separator();
    EditCameras();
}

void ParticleSystem::EditEmission() {
    ImGui::Checkbox("Preview", &sPreview);
    ImGui::Checkbox("Active", &mActive);
    if (!mActive) {
        // A looping system empties while it is switched off.
        for (Particle* particle : mLiveList) particle->mAlive = false;
        // One update moves the marked particles to the dead list, provided looping is on; it runs
        // each time the inspector is drawn while inactive.
        UpdateParticles();
    }
    if (ImGui::Button("Reset")) KillAllParticles();
    ImGui::Checkbox("Loop", &mLoop);
    ImGui::InputFloat("Spawn time", &mMaxSpawnTime);
    ImGui::Text("Life time");
    ImGui::InputFloat("Min", &mMinLifeTime);
    ImGui::InputFloat("Max", &mMaxLifeTime);
    // Read from the pool, so the field shows the clamped count. Each edit rebuilds the pool and
    // drops the live particles.
    int count = static_cast<int>(mPool.size());
    if (ImGui::InputInt("Number of particles :", &count, 1, 100)) SetParticleCount(count);
    NameCombo("Model", mModelName, GraphicsManager::Instance()->mModels, [this](const std::string& name) {
        // Live particles keep their model; the new one is used from the next spawn on.
        mModelName = name;
        mModel = GraphicsManager::Instance()->GetModel(name);
    });
}

void ParticleSystem::EditScale() {
    if (!ImGui::TreeNode("Scale")) return;
    ImGui::InputFloat3("Min initial", &mMinScale.x, "%.3f");
    ImGui::InputFloat3("Max initial", &mMaxScale.x, "%.3f");
    ImGui::InputFloat3("Min end", &mMinScaleEnd.x, "%.3f");
    ImGui::InputFloat3("Max end", &mMaxScaleEnd.x, "%.3f");
    ImGui::Checkbox("Maintain aspect ratio", &mMaintainAspectRatio);
    ImGui::TreePop();
}

void ParticleSystem::EditDirection() {
    if (!ImGui::TreeNode("Direction")) return;
    ImGui::Text("Horizontal angle");
    ImGui::SliderFloat("Min Horizontal", &mHorizontalAngle.x, 0.0f, mHorizontalAngle.y);
    ImGui::SliderFloat("Max Horizontal", &mHorizontalAngle.y, mHorizontalAngle.x, 360.0f);
    ImGui::Text("Vertical angle");
    ImGui::SliderFloat("Min Vertical", &mVerticalAngle.x, 0.0f, mVerticalAngle.y);
    ImGui::SliderFloat("Max Vertical", &mVerticalAngle.y, mVerticalAngle.x, 179.9f);
    ImGui::TreePop();
}

void ParticleSystem::EditRotation() {
    if (!ImGui::TreeNode("Rotation")) return;
    ImGui::Text("Rotation in X");
    ImGui::SliderFloat("MinX", &mMinRotationX, 0.0f, mMaxRotationX);
    ImGui::SliderFloat("MaxX", &mMaxRotationX, mMinRotationX, 360.0f);
    ImGui::Text("Rotation in Y");
    ImGui::SliderFloat("Min Y", &mMinRotationY, 0.0f, mMaxRotationY);
    ImGui::SliderFloat("Max Y", &mMaxRotationY, mMinRotationY, 360.0f);
    ImGui::Text("Rotation in Z");
    ImGui::SliderFloat("Min Z", &mMinRotationZ, 0.0f, mMaxRotationZ);
    ImGui::SliderFloat("Max Z", &mMaxRotationZ, mMinRotationZ, 360.0f);
    ImGui::Checkbox("Rotate while moving", &mRotateWhileMoving);
    ImGui::SliderFloat("Velocity of rotation", &mVelocityRotation, 0.0f, 10.0f);
    if (ImGui::TreeNode("Rotation on axis")) {
        ImGui::InputFloat3("Axis", &mAxisRotation.x);
        ImGui::TreePop();
    }
    ImGui::TreePop();
}

void ParticleSystem::EditArea() {
    if (!ImGui::TreeNode("Area of spawn")) return;
    if (ImGui::BeginCombo("Area", mArea.mName.c_str())) {
        for (const auto& area : SpawnAreas()) {
            if (ImGui::Selectable(area.first, area.second == mArea.mType)) {
                mArea.mName = area.first;
                mArea.mType = area.second;
            }
        }
        ImGui::EndCombo();
    }
    const glm::vec4 red(1.0f, 0.0f, 0.0f, 1.0f);
    if (mArea.mType == Line) {
        ImGui::InputFloat3("Start", &mAreaInitLine.x);
        ImGui::InputFloat3("End", &mAreaEndLine.x);
        // Drawn only while this tree node is open, and relative to the owner as in
        // RandomSpawnPosition.
        const glm::vec3 origin = OwnerPosition();
        LineRenderer::Instance()->AddLine(origin + mAreaInitLine, origin + mAreaEndLine, red);
    } else {
        ImGui::Checkbox("Position of Particle System", &mAreaSamePosParticleSys);
        ImGui::InputFloat3("Position", &mAreaPoint.x);
        if (mArea.mType != Point) {
            ImGui::InputFloat("Radius", &mAreaRadius);
            // The same choice of centre as in RandomSpawnPosition, so the wire sphere encloses the
            // volume particles spawn in.
            const glm::vec3 centre = mAreaSamePosParticleSys ? OwnerPosition() : mAreaPoint;
            LineRenderer::Instance()->DrawWireSphere(centre, mAreaRadius, red);
        }
    }
    ImGui::TreePop();
}

void ParticleSystem::EditColor() {
    if (!ImGui::TreeNode("Color")) return;
    if (ImGui::Checkbox("Plane Color", &mShaderPlane)) ChooseShader();
    ImGui::Checkbox("Random color", &mRandomColor);
    // Ambient, specular and shininess are hidden because RenderScene does not write them on its
    // plane colour path.
    if (mShaderPlane) {
        ImGui::ColorEdit3("Min Start", &mDiffuseMin.x);
        ImGui::ColorEdit3("Max Start", &mDiffuseMax.x);
        ImGui::ColorEdit3("Min End", &mDiffuseEndMin.x);
        ImGui::ColorEdit3("Max End", &mDiffuseEndMax.x);
    } else {
        ImGui::Checkbox("Forget about Ambient", &mForgetAmbient);
        ImGui::Text("Diffuse");
        ImGui::ColorEdit3("Min Diffuse Start", &mDiffuseMin.x);
        ImGui::ColorEdit3("Max Diffuse Start", &mDiffuseMax.x);
        ImGui::ColorEdit3("Min Diffuse End", &mDiffuseEndMin.x);
        ImGui::ColorEdit3("Max Diffuse End", &mDiffuseEndMax.x);
        ImGui::ColorEdit3("Ambient", &mAmbient.x);
        ImGui::ColorEdit3("Specular", &mSpecular.x);
        ImGui::InputFloat("Shininess", &mShininess);
    }
    ImGui::TreePop();
}
