/*
 * Turns a configured height into a window size and applies it on a press. Awake works out the size
 * and takes the shared marker if the window already has it; Apply stores the size, resizes the
 * window and the graphics targets and moves the marker. The marker becomes a child of the chosen
 * button, which is how OnSelect and OnDeselect reach it, as the first child, to enlarge and shrink
 * it.
 */
#include "game/levels/Resolution.h"

#include "game/levels/MenuJson.h"
#include "vexlorengine/core/WindowSettings.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/JsonVector.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/graphics/GraphicsManager.h"

#include <SDL2/SDL.h>
#include <imgui.h>
#include <iostream>

const glm::vec3 Resolution::kMarkerBaseScale{1.7f, 0.5f, 1.0f};

int Resolution::WidthForHeight(int height) {
    // Dividing first keeps this in integers: 1080 / 9 * 16 is 1920 and 768 / 3 * 4 is 1024. A
    // height that is not a multiple of 3 loses its remainder, so 1000 gives 333 * 4 = 1332.
    if (height == 720 || height == 900 || height == 1080) return height / 9 * 16;
    return height / 3 * 4;
}

void Resolution::Awake() {
    mHeight = mResToChange;
    mWidth = WidthForHeight(mHeight);
    const WindowSettings* window = WindowSettings::Instance();
    if (mWidth == window->mWidth && mHeight == window->mHeight) PlaceMarker(mSquarePos, kMarkerBaseScale);
}

void Resolution::PausedUpdate() {
    MenuButton::PausedUpdate();
    if (IsPressed()) Apply();
}

void Resolution::Apply() {
    // A button without a usable height would shrink the window to nothing.
    if (mWidth <= 0 || mHeight <= 0) {
        std::cout << "ERROR: Resolution " << mOwner->mName << " has no usable mResToChange" << std::endl;
        return;
    }
    WindowSettings* window = WindowSettings::Instance();
    window->mWidth = mWidth;
    window->mHeight = mHeight;
    // Without a window there is no GL context whose targets could be resized.
    if (window->mWindow != nullptr) {
        // In full screen the SDL window is left as it is, while the graphics targets below still
        // take the new size.
        if (!window->mFullScreen) {
            SDL_SetWindowSize(window->mWindow, mWidth, mHeight);
            SDL_SetWindowPosition(window->mWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        GraphicsManager::Instance()->Resize(mWidth, mHeight);
    }
    // The same state OnSelect gives a resting marker, so that the subtraction in OnDeselect brings
    // it back to mSquarePos.
    PlaceMarker(mSquarePos + mScaleSquare, kMarkerBaseScale + mScaleSquare);
}

void Resolution::PlaceMarker(const glm::vec3& position, const glm::vec3& scale) {
    GameObject* marker = ObjectManager::Instance()->FindByName("SelectedResolution");
    // An object cannot become its own child, so a button that is itself the marker is left out.
    if (!marker || marker == mOwner) return;
    // Called on the button, SetParent takes the marker in as its child; it is skipped when that is
    // already so, and on failure the marker keeps its old place.
    if (marker->mParent != mOwner && !mOwner->SetParent(marker)) return;
    marker->mTransform.mPosition = position;
    marker->mTransform.mScale = scale;
    marker->mTransform.Update();
}

void Resolution::OnSelect() {
    if (mOwner->mChildList.empty()) return;
    Transform& child = mOwner->mChildList.front()->mTransform;
    // The position moves by a step while the scale is set outright, so selecting and deselecting
    // must alternate: two selections in a row would shift the child twice but enlarge it once.
    child.mPosition += mScaleSquare;
    child.mScale = kMarkerBaseScale + mScaleSquare;
    child.Update();
}

void Resolution::OnDeselect() {
    if (mOwner->mChildList.empty()) return;
    Transform& child = mOwner->mChildList.front()->mTransform;
    child.mPosition -= mScaleSquare;
    child.mScale = kMarkerBaseScale;
    child.Update();
}

void Resolution::Edit() {
    MenuButton::Edit();
    ImGui::InputInt("mResToChange", &mResToChange, 1, 100);
    ImGui::InputFloat3("SquarePos", &mSquarePos.x);
    ImGui::InputFloat3("SquareScaleIncrease", &mScaleSquare.x);
}

void Resolution::ToJson(Json::Value& value) {
    MenuButton::ToJson(value);
    value["mResToChange"] = mResToChange;
    JsonWriteVec3(mSquarePos, value["mSquarePos"]);
    JsonWriteVec3(mScaleSquare, value["mScaleSquare"]);
}

void Resolution::FromJson(Json::Value& value) {
    MenuButton::FromJson(value);
    // The width and height are not stored; Awake derives them from this value, so it has to be
    // read before Awake runs.
    MenuJson::ReadInt(value, "mResToChange", mResToChange);
    MenuJson::ReadVec3(value, "mSquarePos", mSquarePos);
    MenuJson::ReadVec3(value, "mScaleSquare", mScaleSquare);
}
