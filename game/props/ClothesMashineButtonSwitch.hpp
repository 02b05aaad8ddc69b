#pragma once
#include <cstdint>
#include <string_view>

#include "game/SoundType.hpp"
#include "game/props/ClothesMashineButton.hpp"

// An arrow button of the clothes machine: released, it plays its sound and moves the logo display by
// m_Step (signed). Main thread only.
class ClothesMashineButtonSwitch : public ClothesMashineButton {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ClothesMashineButtonSwitch";

  SoundType m_Sound = SoundType::ClothesMashine2;
  int32_t m_Step = 1;

  void SwitchIcon();

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void Work() override { SwitchIcon(); }
};
