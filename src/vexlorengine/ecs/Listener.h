#pragma once
/*
 * korb::Listener: the mix-in of every component that receives events. It
 * follows Component in the class's base list. HandleEvent passes the event
 * to the class's own korb::HandlerMap.
 *
 * A listening class subscribes to each of its event types in its
 * constructor and unsubscribes in its destructor (korb::Listen and
 * korb::StopListening in EventDispatcher.h do both steps). As a safety net
 * the base destructor also drops every subscription left, so the
 * dispatcher never keeps a pointer to a destroyed listener.
 */
#include "vexlorengine/ecs/Event.h"

namespace korb {

class Listener {
public:
    virtual void HandleEvent(const Event& event) = 0;
    virtual ~Listener();
};

}  // namespace korb
