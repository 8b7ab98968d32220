#pragma once
/*
 * ShowLevel: the intro fly-through of a level, on the camera that flies it.
 * On the first entry of a level the camera follows its own path while it
 * keeps looking at "ShowLevelObject" (which may ride a path of its own),
 * with the vehicle blocked and the letterbox bars of the HUD in; at the
 * end of the path the bars slide out over mPausedTime seconds and the
 * vehicle is freed. Space (or the controller's A) skips it. A restart of
 * the level never plays it; the LevelManager on "Durvo" remembers it was
 * shown.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"

#include <glm/glm.hpp>

class GameObject;
class Path3D;

class ShowLevel : public Component {
    VEXLOR_COMPONENT(ShowLevel, Component)

public:
    void Initialize() override;
    void Awake() override;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    // Whether this entry of the level plays the intro; marks it shown.
    bool DecideToPlay();
    void EndIntro();

    ObjectHandle mLookTarget;
    ComponentHandle<Path3D> mPath;
    ComponentHandle<Path3D> mTargetPath;
    bool mFollowTargetPath = true;
    bool mBlockPending = true;
    bool mPathFinished = false;
    float mElapsed = 0.0f;
    ObjectHandle mTopBar;
    ObjectHandle mBottomBar;
    glm::vec3 mTopBarLoadPosition{0.0f};
    glm::vec3 mTopBarIntroPosition{0.0f};
    glm::vec3 mBottomBarLoadPosition{0.0f};
    glm::vec3 mBottomBarIntroPosition{0.0f};
    float mMaxMinBlackBoxes = 0.0f;
    float mPausedTime = 0.0f;
    float mBarTimer = 0.0f;

private:
    static bool SkipPressed();
    void FindBars();
    void PlaceBars(float u);
    void FlyOneFrame();
};
