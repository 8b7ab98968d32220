#pragma once
/*
 * korb: the engine's typed events. A sender builds an event (a class derived
 * from korb::Event with its payload) on its stack and hands it to
 * EventDispatcher::Trigger, which calls every listener subscribed to that
 * exact event class at once, in subscription order. Pointers in a payload
 * need to stay valid only until Trigger returns.
 */
namespace korb {

class Event {
public:
    virtual ~Event() = default;
};

}  // namespace korb
