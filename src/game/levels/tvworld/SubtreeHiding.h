#pragma once
/*
 * SubtreeHiding: hides the models of an object's subtree for a reason (its
 * world is away, its region is far from the vehicle) and shows each again
 * only when no reason is left, with the visibility it had of its own when
 * the first reason came: a taken key, whose model the game hid, stays
 * hidden whatever the worlds and regions do.
 *
 * Each reason hides once and shows once (the callers keep a flag of their
 * own). An object is known by its life, so one built again at the same
 * address (a level reloaded) starts afresh.
 */
#include <map>
#include <memory>

class GameObject;

class SubtreeHiding {
public:
    static void Hide(GameObject* root);
    static void Show(GameObject* root);
    // Hidden for at least one reason.
    static bool IsHidden(const GameObject* object);

private:
    struct Entry {
        std::weak_ptr<void> mLife;
        bool mOwnVisible = true;
        int mReasons = 0;
    };
    static std::map<const GameObject*, Entry>& Entries();
    static void HideTree(GameObject* object);
    static void HideOne(GameObject* object);
    // Entries of objects that are gone.
    static void ForgetGone();
    static void ShowOne(GameObject* object);
};
