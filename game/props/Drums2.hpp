#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "game/TransformStruct.hpp"
#include "game/props/PushOutInstrument.hpp"

namespace Engine {
class Transform;
}

// The drums: a player whose body holds nothing takes the sticks in its hands (m_Stick1 left,
// m_Stick2 right, posed by their settings); they go back onto the drums when it leaves. Main thread
// only.
class Drums2 : public PushOutInstrument {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Drums2";

  static constexpr std::string_view kStick1 = "Stick1", kStick2 = "Stick2";
  // Where the sticks lie on the drums.
  static constexpr Engine::Vector3 kStickRest{0, 1, 1};

  // Found at start.
  Engine::Handle<Engine::Transform> m_Stick1;
  Engine::Handle<Engine::Transform> m_Stick2;
  TransformStruct m_Stick1Transform;
  TransformStruct m_Stick2Transform;

  void Start() override;
  // The push-out step, then the sticks into the hands unless the body trigger holds an item.
  void OnSnapped(Engine::GameObject* g) override;
  // "On released " on the console, the push-out step, then the sticks back at (0, 1, 1), unturned,
  // unit scale.
  void OnReleased(Engine::GameObject* g) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
