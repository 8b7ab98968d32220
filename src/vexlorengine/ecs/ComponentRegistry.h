#pragma once
/*
 * ComponentRegistry: turns the class names of level and archetype files
 * into new components. Each registered name maps to a builder that makes
 * one component of that class with its defaults (no owner, no JSON read,
 * not initialised; the reader does that).
 *
 * Start-up calls RegisterComponents once, before any level is read. It
 * registers the engine's classes (RegisterEngineComponents, one line per
 * class in EngineComponents.cpp) and then the game's, through the function
 * the application sets with SetGameRegistration; the engine never includes
 * game headers.
 *
 *     ComponentRegistry::Instance()->Register<Camera>();
 *
 * Lookups are exact, case-sensitive matches of the whole name; the map is
 * ordered by name for the editor's add-component list.
 */
#include "vexlorengine/ecs/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

using ComponentBuilder = std::function<std::unique_ptr<Component>()>;

class ComponentRegistry {
public:
    static ComponentRegistry* Instance();

    // Registering a name again replaces its builder.
    void Register(const std::string& name, ComponentBuilder builder);
    template <class T> void Register() {
        Register(T::StaticDescriptor()->ClassName(), [] { return std::unique_ptr<Component>(new T()); });
    }

    bool Has(const std::string& name) const;
    // Null when the name is not registered (or its builder made nothing).
    std::unique_ptr<Component> Build(const std::string& name) const;
    const ComponentBuilder* Find(const std::string& name) const;

    static void SetGameRegistration(std::function<void()> registerGame);
    static std::function<void()>& GameRegistration();

    std::map<std::string, ComponentBuilder> mBuilders;
};

// Fills the registry: the engine's classes, then the game's.
void RegisterComponents();
// The engine's classes, one Register line each (EngineComponents.cpp).
void RegisterEngineComponents();
