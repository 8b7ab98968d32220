#pragma once
// Counts the events of one type that reach it and keeps the last one.
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

template <class E>
class EventRecorder : public korb::Listener {
public:
    EventRecorder() { korb::Listen(this, mHandlers, &EventRecorder::On); }
    ~EventRecorder() override { korb::StopListening<E>(this); }
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }
    void On(const E& event) {
        ++mCount;
        mLast = event;
    }

    int mCount = 0;
    E mLast;

private:
    korb::HandlerMap mHandlers;
};
