#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/data/FieldType.hpp"
#include "support/EnumTraits.hpp"
#include "support/Format.hpp"
#include "support/TypeName.hpp"

namespace Quillon::Services::Functional::detail {

// The stored form of a case enumeration (`OneOf<>::Case`, `Ior<>::Case`): a number, or a member name.
// A number outside the enumeration is logged when it is loaded and kept as it is, so that every match
// over the case reports the stored data with the exhaustive-match failure instead of passing it off
// as some other case. Included by the .cpp files that define the enumerations' field descriptors.
template <Support::DescribedEnum E>
class StoredCaseFieldType final : public Engine::EnumFieldType {
  using U = std::underlying_type_t<E>;

 public:
  std::string name() const override { return "Case"; }
  void Assign(void* target, const void* source) const override {
    *static_cast<E*>(target) = *static_cast<const E*>(source);
  }
  int64_t Get(const void* value) const override { return static_cast<int64_t>(*static_cast<const E*>(value)); }
  bool Set(void* value, int64_t number) const override {
    if (number < std::numeric_limits<U>::min() || number > std::numeric_limits<U>::max()) return false;
    auto stored = static_cast<E>(static_cast<U>(number));
    if (!Support::IsDefined(stored))
      Log::Error(Support::Format("The stored case {0} is not a member of {1}; matching on it fails.", number,
                                 Support::EnumTraits<E>::fullName));
    *static_cast<E*>(value) = stored;
    return true;
  }
  bool Parse(std::string_view name, int64_t& number) const override {
    for (const auto& [member, memberName] : Support::EnumTraits<E>::members)
      if (memberName == name) {
        number = static_cast<int64_t>(member);
        return true;
      }
    return false;
  }
};

}  // namespace Quillon::Services::Functional::detail
