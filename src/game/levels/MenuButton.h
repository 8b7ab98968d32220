#pragma once
/*
 * MenuButton: the base of every menu and options button. A button knows its
 * four neighbours by name; the Menu moves the selection along them. The
 * selected button grows a little, and acts when it is pressed: selected,
 * and controller A (with a controller connected) or Space pressed this
 * frame. Subclasses run the base PausedUpdate first, then their action.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ObjectHandle.h"

#include <string>

class GameObject;

class MenuButton : public Component {
    VEXLOR_COMPONENT(MenuButton, Component)

public:
    ~MenuButton() override = default;
    void EditorUpdate() override;
    void PausedUpdate() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void Close() {}
    // Leaves the screen this button opened (Escape, or the controller's B),
    // back to the screen it was opened from; false when none of its own shows.
    virtual bool Back() { return false; }

    // Controller A (with a controller connected) or Space went down this frame.
    static bool PressedThisFrame();
    bool IsPressed() const { return mSelected && PressedThisFrame(); }

    std::string mLeftButtonName;
    ObjectHandle mLeftButton;
    std::string mRightButtonName;
    ObjectHandle mRightButton;
    std::string mTopButtonName;
    ObjectHandle mTopButton;
    std::string mBottomButtonName;
    ObjectHandle mBottomButton;
    bool mSelected = false;
    bool mGrown = false;
    float mGrowY = 0.0f;
    float mGrowX = 0.0f;

private:
    void Grow();
    void Shrink();
    void EditNeighbour(const char* label, std::string& name, ObjectHandle& neighbour);
};
