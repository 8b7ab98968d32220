#pragma once
#include "game/levels/MenuButton.h"

#include <glm/vec3.hpp>

// Picks a window size from a height: 16:9 for 720, 900 and 1080, 4:3 for
// the others. The marker "SelectedResolution" sits under the chosen button.
class Resolution : public MenuButton {
    VEXLOR_COMPONENT(Resolution, MenuButton)

public:
    static const glm::vec3 kMarkerBaseScale;

    ~Resolution() override = default;
    void Awake() override;
    void PausedUpdate() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void OnSelect() override;
    void OnDeselect() override;

    // The width that goes with a height (integer arithmetic).
    static int WidthForHeight(int height);

    glm::vec3 mScaleSquare{0.0f};
    int mResToChange = 0;
    int mWidth = 0;
    int mHeight = 0;
    glm::vec3 mSquarePos{0.0f};

private:
    void Apply();
    void PlaceMarker(const glm::vec3& position, const glm::vec3& scale);
};
