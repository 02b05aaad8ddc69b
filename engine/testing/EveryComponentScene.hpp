#pragma once
#include <string>
#include <vector>

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Engine::Testing {

// A scene file that names every type of the registry once: an inactive root "Every Component" with
// one child per registered name, in name order, named after its type, which the child holds as its
// transform (the transform kinds) or as its one component. Inactive, so no hook runs: loading it tests
// that content can name each type.
std::string EveryComponentScene(const ComponentRegistry& registry);

// The names whose child in a loaded EveryComponentScene lacks a component of that type (searching
// the scenes for the root); empty when every type was made.
std::vector<std::string> TypesMissingFromEveryComponentScene(const ComponentRegistry& registry);

}  // namespace Engine::Testing
