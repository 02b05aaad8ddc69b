#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/render/Sprite.hpp"
#include "game/GravityObject.hpp"

namespace Engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

// The gift bag: a draggable bag that, while it lies still, takes in objects released over it (those
// that may become gifts and carry an InBagPosition), shows them packed and full sprites, and hands
// them back one by one when touched. Main thread only.
class GiftBag : public GravityObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GiftBag";

  static constexpr float kIntakeDistance = 0.8f;
  static constexpr float kTakeOutDistance = 1;
  static constexpr float kMoveSeconds = 0.4f;
  // How far above "MovePosition" an object's bottom goes before it drops in.
  static constexpr float kAboveMouth = 0.8f;

  // The child "MovePosition".
  Engine::Handle<Engine::Transform> m_InMashinePosition;
  // Taken at the start from the bag's sprite and its child "Background"'s.
  Engine::Handle<Engine::Sprite> m_EmptySprite;
  Engine::Handle<Engine::Sprite> m_EmptySpriteBackground;
  Engine::Handle<Engine::Sprite> m_FullSprite;
  Engine::Handle<Engine::Sprite> m_FullSpriteBackground;
  // Objects in the bag now.
  int32_t m_Counter = 0;

  // The gravity object's start; finds "MovePosition" and the empty sprites.
  void Start() override;
  // While the bag is not dragged, an object that may go in waits for its release (an Up event).
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  // While the bag is not dragged, an object leaving no longer waits.
  void OnTriggerExit2D(Engine::Collider2D* other) override;
  // Interaction and gravity off; the object moves above the bag's mouth, then in.
  void PrepearToMoveToMashine(GravityObject* object);
  // The object inside: parented, tweened to its InBagPosition, packed when a garment, and a Down
  // event that takes it out again.
  void MoveToMashine(GravityObject* object);
  // ClothesPick for the first object only; the full sprites.
  void MakeBagFull();
  // DropClothes; the empty sprites.
  void MakeBagEmpty();

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  void TakeOut(GravityObject& object, Engine::Vector3 angles);
  void ShowSprites(Engine::Sprite* bag, Engine::Sprite* background);
  Engine::SpriteRenderer* BackgroundRenderer() const;
};
