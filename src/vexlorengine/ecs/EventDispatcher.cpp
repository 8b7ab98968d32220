/*
 * Routes each event to the listeners subscribed to its class. mSubscribers holds the ordered
 * lists, and each subscription has a serial that stays in mLiveSerials for as long as it stands.
 * Subscribing and unsubscribing must change both together, because Trigger walks a copy of a list
 * and relies on the serials to pass over entries that have gone.
 */
#include "vexlorengine/ecs/EventDispatcher.h"

#include <algorithm>

namespace korb {

Listener::~Listener() { EventDispatcher::Instance()->UnsubscribeAll(this); }

EventDispatcher* EventDispatcher::Instance() {
    // Never destroyed: listeners may still unsubscribe during static
    // destruction.
    static EventDispatcher* instance = new EventDispatcher();
    return instance;
}

void EventDispatcher::Subscribe(Listener* listener, const std::type_index& type) {
    std::vector<Subscription>& list = mSubscribers[type];
    for (const Subscription& entry : list) {
        // A repeated subscription keeps its first place in the order and its serial.
        if (entry.mListener == listener) return;
    }
    list.push_back({listener, mNextSerial});
    mLiveSerials.insert(mNextSerial);
    ++mNextSerial;
}

void EventDispatcher::Unsubscribe(Listener* listener, const std::type_index& type) {
    auto found = mSubscribers.find(type);
    if (found == mSubscribers.end()) return;
    std::vector<Subscription>& list = found->second;
    auto entry = std::find_if(list.begin(), list.end(),
                              [listener](const Subscription& s) { return s.mListener == listener; });
    if (entry == list.end()) return;
    mLiveSerials.erase(entry->mSerial);
    list.erase(entry);
}

void EventDispatcher::UnsubscribeAll(Listener* listener) {
    for (auto& type : mSubscribers) {
        std::vector<Subscription>& list = type.second;
        for (auto entry = list.begin(); entry != list.end();) {
            if (entry->mListener == listener) {
                mLiveSerials.erase(entry->mSerial);
                entry = list.erase(entry);
            } else {
                ++entry;
            }
        }
    }
}

void EventDispatcher::Trigger(const Event& event) {
    // Event is polymorphic, so typeid gives the object's real class; listeners subscribed to a
    // base class of it are not reached.
    auto found = mSubscribers.find(typeid(event));
    if (found == mSubscribers.end()) return;
    // A copy: handlers may change the list while it is delivered.
    const std::vector<Subscription> listeners = found->second;
    for (const Subscription& entry : listeners) {
        // The serial is tested, not the listener's address: one that left and rejoined during this
        // delivery has a new serial, say 7 instead of 3, so its copied entry is skipped and it
        // waits for the next event. The pointer of a destroyed listener is never followed.
        if (mLiveSerials.count(entry.mSerial) == 0) continue;
        entry.mListener->HandleEvent(event);
    }
}

bool EventDispatcher::IsSubscribed(const Listener* listener, const std::type_index& type) const {
    auto found = mSubscribers.find(type);
    if (found == mSubscribers.end()) return false;
    for (const Subscription& entry : found->second) {
        if (entry.mListener == listener) return true;
    }
    return false;
}

std::size_t EventDispatcher::SubscriberCount(const std::type_index& type) const {
    auto found = mSubscribers.find(type);
    return found == mSubscribers.end() ? 0 : found->second.size();
}

}  // namespace korb
