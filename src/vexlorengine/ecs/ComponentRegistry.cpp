/*
 * Keeps one shared map from class names to the builders that make components. RegisterComponents
 * fills it, the engine's classes first, so a game class registered under the same name replaces
 * the engine's builder; Build looks a name up and calls what it finds.
 */
#include "vexlorengine/ecs/ComponentRegistry.h"

ComponentRegistry* ComponentRegistry::Instance() {
    static ComponentRegistry* instance = new ComponentRegistry();
    return instance;
}

void ComponentRegistry::Register(const std::string& name, ComponentBuilder builder) {
    mBuilders[name] = std::move(builder);
}

bool ComponentRegistry::Has(const std::string& name) const { return mBuilders.count(name) != 0; }

const ComponentBuilder* ComponentRegistry::Find(const std::string& name) const {
    auto found = mBuilders.find(name);
    return found == mBuilders.end() ? nullptr : &found->second;
}

std::unique_ptr<Component> ComponentRegistry::Build(const std::string& name) const {
    const ComponentBuilder* builder = Find(name);
    // Calling an empty std::function would throw, so a name registered with one yields null, like
    // an unknown name.
    if (!builder || !*builder) return nullptr;
    return (*builder)();
}

std::function<void()>& ComponentRegistry::GameRegistration() {
    static std::function<void()> registerGame;
    return registerGame;
}

void ComponentRegistry::SetGameRegistration(std::function<void()> registerGame) {
    GameRegistration() = std::move(registerGame);
}

void RegisterComponents() {
    RegisterEngineComponents();
    // Empty until SetGameRegistration is called; then only the engine's classes are registered.
    if (auto& registerGame = ComponentRegistry::GameRegistration()) registerGame();
}
