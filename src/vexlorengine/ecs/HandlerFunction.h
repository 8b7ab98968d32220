#pragma once
#include "vexlorengine/ecs/Event.h"

#include <string>
#include <typeindex>
#include <typeinfo>

namespace korb {

// One stored event handler of a listener's handler map.
class HandlerFunction {
public:
    virtual ~HandlerFunction() = default;
    virtual void Call(const Event& event) { (void)event; }
    virtual std::string EventTypeName() const { return "Function not implemented"; }
    // The event class the handler takes; matching is by this identity.
    virtual std::type_index EventType() const { return typeid(void); }
};

}  // namespace korb
