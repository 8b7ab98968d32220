#pragma once
/*
 * MenuConfirmation: the "are you sure" screen shared by the buttons that
 * start a new game, return to the main menu or exit. The press that opens
 * the screen must be let go before an answer counts; "No" returns to the
 * button screen with the asking button selected again.
 */
#include <string>

class MenuConfirmation {
public:
    // True when the player confirmed. ownerName is the asking button's object;
    // textName, when not empty, names an object shown while the screen is up.
    bool Ask(const std::string& ownerName, const std::string& textName = std::string());
    // The answer "No": back to the button screen with the asking button selected.
    void Decline(const std::string& ownerName, const std::string& textName = std::string());

    bool mConfirming = false;
    bool mArmed = false;
    bool mNoSelected = false;
};
