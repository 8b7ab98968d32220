#pragma once
/*
 * EndBattle: the reaction of an arena's gate. Each enemy death activates
 * it; when the last of mEnemiesCount enemies has died the gate slides to
 * mFinalPos in mMovingTimer seconds, optionally while the camera shows it
 * from mCameraPosition for mCameraTime seconds; the move goes on to its end
 * whether the camera comes back before or after.
 */
#include "game/levels/Reaction.h"
#include "game/levels/props/PropCameraCut.h"
#include "vexlorengine/ecs/ObjectHandle.h"

#include <glm/glm.hpp>

class EndBattle : public Reaction {
    VEXLOR_COMPONENT(EndBattle, Reaction)

public:
    ~EndBattle() override = default;
    void Initialize() override;
    void Update() override;
    void Activate() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    float mClock = 0.0f;
    float mMovingTimer = 1.0f;
    int mEnemiesCount = 0;
    glm::vec3 mStartPos{0.0f};
    glm::vec3 mFinalPos{0.0f};
    glm::vec3 mCameraPosition{0.0f};
    glm::vec3 CameraRotation{0.0f};
    glm::vec3 mSavedCameraPosition{0.0f};
    glm::vec3 mSavedCameraRotation{0.0f};
    bool mCameraEffect = false;
    float mCameraTime = 0.0f;
    float mCameraClock = 0.0f;
    ObjectHandle mCamera;

private:
    PropCameraCut::Fields CameraCut() { return {mCameraPosition, CameraRotation, mCameraEffect, mCameraTime}; }
    void CutToCamera();
    void GiveCameraBack();
};
