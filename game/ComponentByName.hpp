#pragma once
#include <string_view>

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

// The first component on g of the type registered under typeName, or of a type derived from it: how
// the game tests for the kinds of the libraries above it (the props), which it cannot include. Null
// for a null object, or for a name the current World has not registered.
Engine::Component* FindComponentByName(const Engine::GameObject* g, std::string_view typeName);
