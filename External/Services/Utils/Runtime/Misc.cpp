/*
 * Runs callbacks over components, searches the transform tree, and resets or rescales transforms.
 * The two name searches differ in order: one goes level by level, the other follows the engine's
 * subtree listing, so they can return different transforms when a name occurs twice.
 */
#include "External/Services/Utils/Runtime/Misc.hpp"

#include <deque>

#include "External/Services/Utils/Runtime/Log.hpp"

namespace Misc {

void Run(const Engine::Handle<Engine::Component>& component, const ComponentRunnerDelegate2::Run& f,
         const Engine::ComponentType& type) {
  if (!component) {
    Log::Error("component == null on static run");
    return;
  }
  // Tested after the component, so a missing component is logged even when f is empty.
  if (!f) return;
  // The type is known only at run time, so all components are fetched and filtered by Matches.
  for (Engine::Component* found : component->GetComponents<Engine::Component>())
    if (type.Matches(*found)) f(*found);
}

std::optional<std::vector<Engine::Transform*>> GetChildTransforms(const Engine::Handle<Engine::Transform>& t) {
  if (!t) return std::nullopt;
  std::vector<Engine::Transform*> children;
  children.reserve(static_cast<std::size_t>(t->childCount()));
  for (int32_t i = 0; i < t->childCount(); ++i) children.push_back(t->GetChild(i));
  return children;
}

std::optional<std::vector<Engine::Transform*>> GetChildTransforms(const Engine::Handle<Engine::GameObject>& o) {
  if (!o) return std::nullopt;
  return GetChildTransforms(Engine::Handle<Engine::Transform>(o->transform()));
}

Engine::Transform* FindDeepChild(const Engine::Handle<Engine::Transform>& aParent, std::string_view aName) {
  // Children join at the back and are taken from the front, so a whole level is tested before the
  // next. If A has children B and X, and B also has a child X, A's own X is returned; FindByName
  // would return the one under B.
  std::deque<Engine::Transform*> queue{&*aParent};
  while (!queue.empty()) {
    Engine::Transform* front = queue.front();
    queue.pop_front();
    if (front->name() == aName) return front;
    for (int32_t i = 0; i < front->childCount(); ++i) queue.push_back(front->GetChild(i));
  }
  return nullptr;
}

Engine::Transform* FindByName(const Engine::Handle<Engine::Transform>& dest, std::string_view name,
                              bool includeInactive) {
  if (name.empty() || !dest) return nullptr;
  for (Engine::Transform* candidate : dest->GetComponentsInChildren<Engine::Transform>(includeInactive)) {
    const std::string& candidateName = candidate->name();
    // Comparing first characters rejects most names cheaply. front() needs non-empty strings: the
    // early return covers name, the test here covers the candidate.
    if (!candidateName.empty() && candidateName.front() == name.front() && candidateName == name) return candidate;
  }
  return nullptr;
}

std::string GetPath(const Engine::Handle<Engine::Transform>& transform) {
  // Walks up and puts each parent's name in front: "C", then "B/C", then "A/B/C". Names are not
  // escaped, so one containing "/" looks like two levels.
  const Engine::Transform* current = &*transform;
  std::string path = current->name();
  while ((current = current->parent()) != nullptr) path = current->name() + "/" + path;
  return path;
}

void TransformIdentity(const Engine::Handle<Engine::Transform>& t) {
  t->set_localPosition(Engine::Vector3::zero);
  t->set_localEulerAngles(Engine::Vector3::zero);
  t->set_localScale(Engine::Vector3::one);
}

void SetGlobalScale(const Engine::Handle<Engine::Transform>& transform, Engine::Vector3 globalScale) {
  // With a local scale of one, the world scale read next is what the ancestors contribute. Under a
  // parent scaled by 2, a wanted 6 gives 6 / 2 = 3. Without the reset, an existing local scale of
  // 3 would make it 6 / 6 = 1.
  transform->set_localScale(Engine::Vector3::one);
  const Engine::Vector3 world = transform->lossyScale();
  transform->set_localScale({globalScale.x / world.x, globalScale.y / world.y, globalScale.z / world.z});
}

}  // namespace Misc
