#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include "External/Services/Sound/Runtime/CategoryManagerType.hpp"
#include "support/EnumTraits.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Tamo::Services::Sound {

// The stored name of one sound: a text kept unchanged, or an enumeration value kept as
// "<full enum name>_<member>".
class SoundType : public CategoryManagerType {
 public:
  static constexpr std::string_view typeNamespace = "Tamo.Services.Sound", typeName = "SoundType";

  std::string m_SoundEnum;

  SoundType() = default;
  explicit SoundType(std::string name) : m_SoundEnum(std::move(name)) {}
  template <class E>
    requires std::is_enum_v<E>
  explicit SoundType(E value);

  void SetValue(std::string_view name) override { m_SoundEnum = std::string(name); }
  std::string GetValue() const override { return m_SoundEnum; }

  void VisitFields(Engine::FieldVisitor& v) { v.Field("m_SoundEnum", m_SoundEnum); }
};

// The text an enumeration value is stored as: its type's full name, "_", its member name.
template <class E>
  requires std::is_enum_v<E>
std::string FormatEnumNameOf(E value) {
  return std::string(Support::EnumTraits<E>::fullName) + "_" + Support::EnumName(value);
}

template <class E>
  requires std::is_enum_v<E>
SoundType::SoundType(E value) : m_SoundEnum(FormatEnumNameOf(value)) {}

}  // namespace Tamo::Services::Sound
