/*
 * Enters the gate in the registry under the same text as its typeName.
 */
#include "External/Services/Kidlock/Runtime/RegisterKidlock.hpp"

#include "External/Services/Kidlock/Runtime/KidLock.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterKidlockComponents(Engine::ComponentRegistry& registry) { registry.Register<KidLock>("KidLock"); }
