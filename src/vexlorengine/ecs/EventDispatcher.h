#pragma once
/*
 * EventDispatcher: the single table from event class to its subscribed
 * listeners, in subscription order, without duplicates. Trigger delivers an
 * event synchronously to the listeners of its exact class; an event
 * triggered from inside a handler is delivered completely before the outer
 * delivery goes on.
 *
 * Delivery is safe when a handler subscribes, unsubscribes or destroys
 * listeners: the listeners subscribed when the trigger started are called
 * once each, in order, except those that left (or were destroyed) before
 * their turn; listeners that join during a delivery get the next event.
 *
 * A listening component registers each event type E it handles:
 *     korb::Listen(this, mHandlers, &MyComponent::OnDamage);    // constructor
 *     korb::StopListening<DamageEvent>(this);                   // destructor
 */
#include "vexlorengine/ecs/Event.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

#include <cstdint>
#include <map>
#include <typeindex>
#include <unordered_set>
#include <vector>

namespace korb {

class EventDispatcher {
public:
    static EventDispatcher* Instance();

    void Subscribe(Listener* listener, const std::type_index& type);
    void Unsubscribe(Listener* listener, const std::type_index& type);
    // Removes listener from every event type.
    void UnsubscribeAll(Listener* listener);
    void Trigger(const Event& event);

    template <class E> void Subscribe(Listener* listener) { Subscribe(listener, typeid(E)); }
    template <class E> void Unsubscribe(Listener* listener) { Unsubscribe(listener, typeid(E)); }

    bool IsSubscribed(const Listener* listener, const std::type_index& type) const;
    std::size_t SubscriberCount(const std::type_index& type) const;

private:
    struct Subscription {
        Listener* mListener;
        uint64_t mSerial;
    };

    std::map<std::type_index, std::vector<Subscription>> mSubscribers;
    // Serials of the subscriptions that still stand; a delivery in progress
    // checks each copied entry against it before calling.
    std::unordered_set<uint64_t> mLiveSerials;
    uint64_t mNextSerial = 1;
};

// Subscribes self to E and stores its member as E's handler.
template <class C, class E>
void Listen(C* self, HandlerMap& handlers, void (C::*member)(const E&)) {
    EventDispatcher::Instance()->Subscribe<E>(self);
    handlers.AddHandler(self, member);
}

template <class E>
void StopListening(Listener* self) {
    EventDispatcher::Instance()->Unsubscribe<E>(self);
}

}  // namespace korb

// Game code names the dispatcher without the namespace.
using EventDispatcher = korb::EventDispatcher;
