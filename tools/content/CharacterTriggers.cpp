/*
 * Equips a finished character tree with the places that take items. Parts are found by path, or
 * created where the tree has none, and each becomes a trigger with the mount types it accepts. It
 * has to run after the whole tree stands and after its layers are set, because the trigger parts
 * are moved to a layer of their own while the visible children added here go back to the
 * characters' layer.
 */
#include "tools/content/CharacterTriggers.hpp"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "game/Character.hpp"
#include "game/CharacterTriggerBody.hpp"
#include "game/CharacterTriggerHand.hpp"
#include "game/HatTrigger.hpp"
#include "game/ObjectBottom.hpp"
#include "game/ShoeTrigger.hpp"
#include "tools/content/ProjectBuilder.hpp"
#include "tools/content/Workbench.hpp"

namespace CharacterTriggers {

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;

constexpr int32_t kIgnoreRaycastLayer = 2;
// Must match the bone names and nesting that CharacterContent builds.
constexpr std::string_view kHead = "Body1/Spine1/Spine2/Spine3/Head 1";
constexpr std::string_view kSpine3 = "Body1/Spine1/Spine2/Spine3";

// Works on the part itself rather than on a new child, so the trigger follows the bone as it is
// animated. T has to offer m_AvailableTypes and m_CanOrder.
template <class T>
T* Trigger(Transform* part, Vector2 size, Vector2 offset, std::vector<MountType> types) {
  GameObject* object = part->gameObject();
  object->set_layer(kIgnoreRaycastLayer);
  auto* collider = object->AddComponent<Engine::BoxCollider2D>();
  collider->set_isTrigger(true);
  collider->set_size(size);
  collider->set_offset(offset);
  // Kinematic, so that gravity and collisions do not pull the part off its bone.
  object->AddComponent<Engine::Rigidbody2D>()->set_bodyType(Engine::RigidbodyType2D::Kinematic);
  object->AddComponent<ObjectBottom>();
  T* trigger = object->AddComponent<T>();
  trigger->m_AvailableTypes = std::move(types);
  // A bone keeps its place: no ordering moves it.
  trigger->m_CanOrder = false;
  return trigger;
}

// The sprite is a child with its layer set explicitly, because the hand itself has just left the
// characters' layer and children do not inherit one.
void Hand(Workbench& bench, Transform* hand, std::vector<MountType> types) {
  Trigger<CharacterTriggerHand>(hand, {0.12f, 0.12f}, {}, std::move(types));
  bench.Flat("Hand", hand, {0, 0, -0.005f}, {0.035f, 0.035f}, Engine::Color(1, 0.85f, 0.7f, 1))
      ->set_layer(ProjectBuilder::kCharacterLayer);
}

}  // namespace

void Add(Workbench& bench, GameObject& character) {
  Transform* root = character.transform();
  Transform* head = root->Find(kHead);
  // Shifted up by half its height, the box covers 0 to 0.2 above the head bone, over the face.
  Trigger<HatTrigger>(head, {0.2f, 0.2f}, {0, 0.1f}, {MountType::Hat, MountType::Glasses, MountType::Beard});
  Transform* eyes = head->Find("Eyes");
  bench.Object("EyesOpen", head, {0, 0, 0})->set_layer(ProjectBuilder::kCharacterLayer);
  // Takes its height from the eyes, so the two stay level if the eyes are moved.
  bench.Object("BeardParent", head, {0, eyes->localPosition().y, 0})->set_layer(ProjectBuilder::kCharacterLayer);
  Hand(bench, root->Find(Character::kRightHand), {MountType::RightHand, MountType::BothHands, MountType::Instrument});
  Hand(bench, root->Find(Character::kLeftHand), {MountType::LeftHand});
  Trigger<CharacterTriggerBody>(root->Find(Character::kBodyTrigger), {0.2f, 0.25f}, {}, {MountType::Body});
  Trigger<CharacterTrigger>(bench.Object("Necklace", root->Find(kSpine3), {0, 0.02f, 0})->transform(), {0.12f, 0.08f},
                            {}, {MountType::Necklace});
  for (const char* side : {"Right", "Left"}) {
    // Gives, for example, "Body1/RightLeg1 1/RightLeg2 1". The shoe bone goes 0.1 below it, the
    // length of the lower leg and so its end.
    Transform* leg2 = root->Find(std::string("Body1/") + side + "Leg1 1/" + side + "Leg2 1");
    bench.Object(std::string(side) + "Leg3 1", leg2, {0, -0.1f, 0})->set_layer(ProjectBuilder::kCharacterLayer);
  }
  Trigger<ShoeTrigger>(bench.Object("Feet", root, {0, 0.03f, 0})->transform(), {0.2f, 0.08f}, {}, {MountType::Shoes});
}

}  // namespace CharacterTriggers
