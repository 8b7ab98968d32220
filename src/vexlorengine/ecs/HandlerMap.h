#pragma once
#include "vexlorengine/ecs/MemberFunctionHandler.h"

#include <map>
#include <memory>
#include <string>

namespace korb {

// A listener's handlers, at most one per event class, keyed by its name.
class HandlerMap {
public:
    // Replaces a handler already stored for E.
    template <class C, class E>
    void AddHandler(C* instance, void (C::*member)(const E&)) {
        mHandlers[typeid(E).name()] = std::make_unique<MemberFunctionHandler<C, E>>(instance, member);
    }

    // Calls the handler of the event's exact class; nothing when there is none.
    void Dispatch(const Event& event) const;
    bool Handles(const std::type_index& type) const;

private:
    std::map<std::string, std::unique_ptr<HandlerFunction>> mHandlers;
};

}  // namespace korb
