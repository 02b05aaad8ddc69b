/*
 * Copies an object tree in separate passes: list the originals, create all inactive copies with
 * their components, copy the fields, place the root, then switch the objects on. The map from each
 * original to its counterpart is filled in the creating pass and read in the field pass, so the
 * two cannot be merged. The component forms run the same tree copy and then look up the
 * counterpart of the component they were given. Data assets take a shorter way: a new object from
 * the type registry, its fields, and a handover to the asset store.
 */
#include "engine/scenes/Instantiate.hpp"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/data/FieldCopier.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "engine/scenes/TransformPose.hpp"

namespace Engine {

namespace {

// Where the copied root goes. A pose wins over worldPositionStays, and a null parent means the
// root of the active scene.
struct Placement {
  Transform* parent = nullptr;
  bool worldPositionStays = false;
  std::optional<std::pair<Vector3, Quaternion>> pose;  // world position and rotation
};

// Runs before any member of the original is used; CopyComponent asks it for its game object right
// afterwards.
void CheckOriginal(const Object* original) {
  if (!original || !original->alive()) throw ArgumentError("The Object you want to instantiate is null.", "original");
}

// Builds the copy inactive, so that every part exists and holds its fields before the first hook.
class TreeCopy {
 public:
  explicit TreeCopy(GameObject& original) {
    // The original as it is now: the copy may land inside it.
    std::unordered_map<const Transform*, int32_t> indices;
    original.WalkPreOrder([&](const GameObject& g) {
      // Pre-order records a parent before its children, so the lookup finds it. The root's own
      // parent is not in the map and gives -1. For A with children B and D, and C under B, the
      // nodes A, B, C, D get the parents -1, 0, 1, 0.
      auto parent = indices.find(g.transform()->parent());
      indices[g.transform()] = static_cast<int32_t>(nodes_.size());
      nodes_.push_back({const_cast<GameObject*>(&g), nullptr, parent == indices.end() ? -1 : parent->second});
      return true;
    });
  }

  GameObject* Make(const Placement& placement) {
    World& world = World::current();
    for (Node& node : nodes_) {
      // The parent's copy is already set here, because nodes_ is in pre-order. The requested
      // parent applies to the root alone.
      GameObject* parent = node.parent < 0 ? (placement.parent ? placement.parent->gameObject() : nullptr)
                                           : nodes_[static_cast<size_t>(node.parent)].copy;
      node.copy = world.lifecycle().CreateObject(node.original->name(), parent, world.activeScene());
      node.copy->SetActive(false);
      MakeParts(*node.original, *node.copy);
    }
    GameObject* root = nodes_.front().copy;
    root->set_name(root->name() + "(Clone)");
    // Null and objects outside the tree are not in the map and come back as they are.
    ObjectRemap remap = [this](Object* o) {
      auto found = counterparts_.find(o);
      return found == counterparts_.end() ? o : found->second;
    };
    // Starts once all nodes have their parts, since a field of the first object may point to a
    // component of the last one.
    for (auto& [original, copy] : components_) {
      CopyFields([copy](FieldVisitor& v) { copy->VisitFields(v); },
                 [original](FieldVisitor& v) { original->VisitFields(v); }, remap);
      // The enabled flag is set before activation, so a disabled behaviour is already disabled
      // when its object is switched on. The static cast holds because the copy was made from the
      // original's component type.
      if (auto* behaviour = dynamic_cast<Behaviour*>(original))
        static_cast<Behaviour*>(copy)->set_enabled(behaviour->enabled());
    }
    // After the fields: a kind of transform's own fields (a rect's anchored position) would undo it.
    Place(*nodes_.front().original->transform(), *root->transform(), placement);
    // The children get their own flags while the root is still off, so none of them becomes active
    // in the hierarchy yet; the root's switch below then starts the whole tree at once. With three
    // nodes i takes the values 2 and 1, and with one node the loop does not run.
    for (size_t i = nodes_.size(); i-- > 1;) nodes_[i].copy->SetActive(nodes_[i].original->activeSelf());
    root->SetActive(nodes_.front().original->activeSelf());
    return root;
  }

  // Null when AddComponent made nothing for the original. The cast holds because MakeParts pairs
  // components only with components.
  Component* CounterpartOf(Component* original) const {
    auto found = counterparts_.find(original);
    return found == counterparts_.end() ? nullptr : static_cast<Component*>(found->second);
  }

 private:
  struct Node {
    GameObject* original;
    GameObject* copy;
    int32_t parent;  // index into nodes_, -1 for the root
  };

  void MakeParts(GameObject& original, GameObject& copy) {
    copy.set_tag(original.tag());
    copy.set_layer(original.layer());
    // A kind of transform (RectTransform) replaces the copy's plain one and copies its own fields.
    if (original.transform()->componentType().type() != ComponentType::Of<Transform>().type() &&
        copy.AddComponent(original.transform()->componentType()))
      components_.emplace_back(original.transform(), copy.transform());
    // Asks the copy for its transform again, since the AddComponent above may have replaced it.
    // The map entry below must name the new one for the same reason.
    TransformPose::Of(*original.transform()).ApplyTo(*copy.transform());
    counterparts_[&original] = &copy;
    counterparts_[original.transform()] = copy.transform();
    for (Component* component : original.GetComponents<Component>()) {
      // The component list includes the transform, which is already handled above.
      if (component == original.transform()) continue;
      // A component that could not be made gets no map entry and no field copy, and handles to it
      // keep their target.
      if (Component* made = copy.AddComponent(component->componentType())) {
        counterparts_[component] = made;
        components_.emplace_back(component, made);
      }
    }
  }

  // A given pose decides alone; without a parent the root keeps the original's world pose; with a
  // parent and worldPositionStays the scale is fitted too. With a parent and no flag nothing is
  // done, which leaves the local pose set in MakeParts.
  static void Place(const Transform& original, Transform& root, const Placement& placement) {
    if (placement.pose) {
      root.SetPositionAndRotation(placement.pose->first, placement.pose->second);
    } else if (!placement.parent) {
      // Under no parent or an unmoved one (a template's holder) the copied local pose is already the
      // world pose; going through the world matrix would spread a NaN to the other coordinates.
      const Transform* parent = original.parent();
      if (parent && !parent->localToWorldMatrix().isIdentity())
        root.SetPositionAndRotation(original.position(), original.rotation());
    } else if (placement.worldPositionStays) {
      root.SetPositionAndRotation(original.position(), original.rotation());
      Vector3 lossy = original.lossyScale(), parentScale = placement.parent->lossyScale();
      // The local scale is the world scale divided by the parent's: 6 under a parent of 2 gives 3.
      // A parent axis of 0 would give infinity or NaN, so that axis keeps the original's world
      // scale.
      auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
      root.set_localScale({divide(lossy.x, parentScale.x), divide(lossy.y, parentScale.y),
                           divide(lossy.z, parentScale.z)});
    }
  }

  std::vector<Node> nodes_;  // in pre-order
  // From each original object, transform and component to its copy.
  std::unordered_map<Object*, Object*> counterparts_;
  // Original and copy whose fields are still to be copied. A plain Transform is not listed, as its
  // pose is copied directly.
  std::vector<std::pair<Component*, Component*>> components_;
};

GameObject* Copy(GameObject* original, const Placement& placement) {
  CheckOriginal(original);
  // Thrown before anything is created, so a destroyed parent leaves no half-made copy. A null
  // parent is allowed.
  if (placement.parent && !placement.parent->alive()) throw MissingReferenceError::Destroyed("Transform");
  return TreeCopy(*original).Make(placement);
}

Component* CopyComponent(Component* original, const Placement& placement) {
  CheckOriginal(original);
  // Kept in a variable because its map is needed after Make has returned.
  TreeCopy copy(*original->gameObject());
  copy.Make(placement);
  return copy.CounterpartOf(original);
}

}  // namespace

GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
  return Copy(original, {parent, worldPositionStays, std::nullopt});
}

GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
  // The false is not read, since Place looks at the pose first.
  return Copy(original, {parent, false, std::make_pair(position, rotation)});
}

namespace detail {

Component* InstantiateComponent(Component* original, Transform* parent, bool worldPositionStays) {
  return CopyComponent(original, {parent, worldPositionStays, std::nullopt});
}

Component* InstantiateComponent(Component* original, Vector3 position, Quaternion rotation, Transform* parent) {
  return CopyComponent(original, {parent, false, std::make_pair(position, rotation)});
}

AssetObject* InstantiateAsset(AssetObject* original) {
  CheckOriginal(original);
  // The copy is created from the original's registered runtime type, as the static type here is
  // only the base.
  const auto* entry = TypeRegistry<AssetObject>::current().Find(*original);
  if (!entry)
    throw ArgumentError("The asset's type is not registered with TypeRegistry<AssetObject>; it cannot be copied.",
                        "original");
  std::shared_ptr<AssetObject> copy = entry->create();
  CopyFields([&copy](FieldVisitor& v) { copy->VisitFields(v); },
             [original](FieldVisitor& v) { original->VisitFields(v); });
  copy->set_name(original->name() + "(Clone)");
  // The store must own the copy before the local shared pointer goes, or the returned pointer
  // would dangle.
  AssetStore::current().Adopt(copy);
  return copy.get();
}

}  // namespace detail

}  // namespace Engine
