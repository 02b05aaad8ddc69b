#pragma once
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/maths/Color.hpp"

namespace Engine {
class BoxCollider2D;
class GameObject;
}  // namespace Engine

// An ice cream cone: up to five scoops (its children "1" to "5", each with its sprinkles as its own
// children) shown in turn, each tinted with the flavour it got; a sixth scoop, made from the template
// child "7", falls off 0.5 s later and leaves a "Fallen" splat at the cone's height. Sifting
// sprinkles the scoops present. Its second box collider, the scoop trigger, grows with every scoop.
// Main thread only.
class IceCream : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "IceCream";

  static constexpr int32_t kMaxScoops = 5;
  static constexpr size_t kFallingTemplate = 6;
  static constexpr float kColliderGrowth = 0.12f;
  static constexpr float kFallDelay = 0.5f, kFallSeconds = 0.15f;

  // (scoop, its sprinkles) for the children "1" to "7" in this order (a missing child is left out).
  std::vector<std::pair<Engine::Handle<Engine::GameObject>, std::vector<Engine::Handle<Engine::GameObject>>>>
      m_IceCreamSift;
  bool m_Initialized = false;
  // Scoops on the cone, 0 to 5.
  int32_t m_Count = 0;
  // The scoop trigger: the cone's second box collider.
  Engine::Handle<Engine::BoxCollider2D> m_Collider;
  // The template of the splat.
  Engine::Handle<Engine::GameObject> m_FallenObject;
  // The colours of random sprinkles.
  std::vector<Engine::Color> m_Colors;

  // Init, then the second box collider (none when the cone has only one).
  void Start() override;
  // Builds m_IceCreamSift once.
  void Init();
  // False, changing nothing, when no scoop place is left (or the falling template is missing on a
  // full cone). A full cone lets a tinted copy of the template fall; else the next scoop shows in
  // the colour with the WearClothes sound and particle, and the trigger grows. True otherwise.
  bool AddIceCream(Engine::Color colour);
  // Shows and colours every sprinkle of the scoops present: with the colour, or for the all-zero
  // colour each with its own random entry of m_Colors. Nothing without scoops.
  void AddSift(Engine::Color colour);
  // Hides the scoops present.
  void RemoveIceCream();
  // Hides the sprinkles of the scoops present.
  void RemoveSift();

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // 0.5 s, then the scoop drops to the cone's height, leaves the splat there and goes.
  Engine::Routine Falling(Engine::Handle<Engine::GameObject> scoop);
  void Splat(Engine::GameObject* scoop);
};
