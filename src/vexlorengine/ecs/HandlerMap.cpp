#include "vexlorengine/ecs/HandlerMap.h"

namespace korb {

void HandlerMap::Dispatch(const Event& event) const {
    const std::type_index type(typeid(event));
    auto found = mHandlers.find(type.name());
    // The name is only the key; the class identity decides the match.
    if (found != mHandlers.end() && found->second->EventType() == type) found->second->Call(event);
}

bool HandlerMap::Handles(const std::type_index& type) const {
    auto found = mHandlers.find(type.name());
    return found != mHandlers.end() && found->second->EventType() == type;
}

}  // namespace korb
