#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/ClothesParameter.hpp"
#include "game/ExpressionType.hpp"
#include "game/Snapper.hpp"

class Character;
class ClothesSnapperHolder;
class GravityObject;
namespace Engine {
class Collider2D;
class GameObject;
class Transform;
}  // namespace Engine

// A garment lying in the play-house: packed while it lies around, unpacked while held; released over
// a character it is put on (hidden inside the character, its catalogue entry painted). It may hang
// on a rail hanger, which then takes its touches, and may carry a second garment (a costume of two
// halves) whose touches it takes. Its GravityObject does the dragging and falling. Main thread only.
class ClothesSnapper : public Snapper {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ClothesSnapper";
  static constexpr std::string_view kPacked = "ClothesPacked";
  static constexpr std::string_view kParts = "Parts";
  static constexpr std::string_view kLogoPositions = "LogoPositions";
  static constexpr std::string_view kCostumeParts = "CostumeParts";
  static constexpr float kCharacterEventDistance = 10;
  static constexpr float kParticleSeconds = 2;

  ExpressionType m_Emotion = ExpressionType::Smile;
  // The catalogue entry of the object's name, found at start; none without one.
  std::optional<ClothesParameter> m_Parameters;
  Engine::Handle<Engine::Transform> m_Parts;
  Engine::Handle<Engine::GameObject> m_LogoPositions;
  Engine::Handle<Engine::GameObject> m_PackedObject;
  // The second half of a costume carried with this garment, and the garment carrying this one.
  Engine::Handle<ClothesSnapper> m_Costume;
  Engine::Handle<ClothesSnapper> m_CostumeParent;
  // The gravity object's pick lock and offset at start, restored when it leaves a hanger.
  bool m_InitLockPick = false;
  Engine::Vector3 m_InitPickOffset;

  // The snapper start; finds the looks, packs on landing, takes its (and the costume's) catalogue
  // entry and clears the logo choice.
  void Start() override;
  // Unpacks on layer 0 and records the drag start on a hanger; the hanger, else the base, takes it.
  void ActionDown(Engine::Vector3 mousePosition) override;
  void ActionStay(Engine::Vector3 mousePosition) override;
  // The hanger's up on a hanger; else the base up, and the polygon collider off while it will fall.
  void ActionUp(Engine::Vector3 mousePosition) override;
  // While dragged, a character under it (its own collider or body trigger) gets an Up event (key: its object, reach 10) that puts it on.
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  void OnTriggerExit2D(Engine::Collider2D* other) override;

  // Puts the carried costume half on first, then this garment, with its logo, the expression, the
  // WearClothes sound and particle. Nothing without a character.
  void ApplyClothes(Character* character);
  // The packed look (box collider) or the full look (sprite, polygon collider, parts and logos).
  void EnablePackedObject(bool packed);
  // Puts the object and every descendant on the layer. Nothing for a null object.
  static void SetLayerRecursively(Engine::GameObject* object, int32_t layer);
  // The hanger that holds it, when that hanger hangs on a rail; null otherwise.
  ClothesSnapperHolder* Hanger() const;

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  GravityObject* Gravity() const;
  Engine::Transform* CostumeParts() const;
  static Character* CharacterOf(Engine::Collider2D* other);
};
