#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Sprite.hpp"

// One recipe of the food exchanger: the look of the food it takes and the foods it hands out in turn.
// A plain stored record, copied with its machine.
struct ChangableObject {
  static constexpr std::string_view typeNamespace = "", typeName = "ChangableObject";

  // For the editor only.
  std::string Name;
  // The sprite that the input food shows.
  Engine::Handle<Engine::Sprite> m_Input;
  // Stored, never used.
  Engine::Handle<Engine::GameObject> m_Output1;
  Engine::Handle<Engine::GameObject> m_Output2;
  // The output templates, handed out in turn.
  std::vector<Engine::Handle<Engine::GameObject>> m_Outputs;
  // The next output.
  int32_t m_Index = 0;

  // Whether g's sprite view shows m_Input; false for a null object or one without a sprite view.
  bool IsInputEqual(const Engine::GameObject* g) const;
  // The output at m_Index (restarting at 0 past the last), then m_Index + 1; none without outputs.
  Engine::GameObject* GetOutput();

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("Name", self.Name);
    v("m_Input", self.m_Input);
    v("m_Output1", self.m_Output1);
    v("m_Output2", self.m_Output2);
    v("m_Outputs", self.m_Outputs);
    v("m_Index", self.m_Index);
  }
};
