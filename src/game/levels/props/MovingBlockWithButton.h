#pragma once
/*
 * MovingBlockWithButton: a reaction that slides its object to mFinalPos in
 * 5 s once mButtonAmount buttons are held down, and back toward its start
 * when one is released. With mCameraEffect it plays a short cinematic the
 * first time: the letterbox bars of "HUD" (its children tagged
 * "BlackBars", "TopBlack" the top one) come in and the vehicle is
 * blocked, the camera cuts to mCameraPosition, then the bars leave and the
 * vehicle is freed again.
 */
#include "game/levels/Reaction.h"
#include "game/levels/props/PropCameraCut.h"
#include "vexlorengine/ecs/ObjectHandle.h"

#include <glm/glm.hpp>

class MovingBlockWithButton : public Reaction {
    VEXLOR_COMPONENT(MovingBlockWithButton, Reaction)

public:
    ~MovingBlockWithButton() override = default;
    void Initialize() override;
    void Awake() override;
    void Update() override;
    void Activate() override;
    void Deactivate() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    // One letterbox bar of the HUD and its two local positions.
    struct Bar {
        // A handle: a bar may be deleted in Play (the editor) while the block waits.
        ObjectHandle object;
        glm::vec3 rest{0.0f};
        glm::vec3 shown{0.0f};
    };

    float mProgress = 0.0f;
    int mButtonAmount = 0;
    glm::vec3 mStartPos{0.0f};
    glm::vec3 mFinalPos{0.0f};
    glm::vec3 mCameraPosition{0.0f};
    glm::vec3 CameraRotation{0.0f};
    bool mCameraEffect = false;
    float mCameraTime = 0.0f;
    float mCameraClock = 0.0f;
    ObjectHandle mCamera;
    bool mTowardFinal = true;
    bool mSecondPhase = false;
    float mPausedTime = 0.0f;
    float mPauseClock = 0.0f;
    float mMaxMinBlackBoxes = 0.0f;
    float mEndClock = 0.0f;
    Bar mTopBar;
    Bar mBottomBar;
    // The bars' rest and shown positions were exchanged at the camera cut.
    bool mBarsExchanged = false;
    // From the activation that blocked the vehicle to the release: the
    // cinematic's clocks run only then, and the block stays enabled for them.
    bool mCinematicRunning = false;

private:
    PropCameraCut::Fields CameraCut() { return {mCameraPosition, CameraRotation, mCameraEffect, mCameraTime}; }
    void FindBars();
    void Arrive();
    void CinematicStep(float dt);
    void CutToCamera();
    void StartSecondPhase();
    void EndCinematic();
    void SetVehicleFlags(bool on);
    void SlideBars(bool show);
};
