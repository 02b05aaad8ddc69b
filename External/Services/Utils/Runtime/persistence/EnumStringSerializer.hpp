#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "External/Services/Utils/Runtime/persistence/ISerializer.hpp"
#include "support/EnumTraits.hpp"
#include "support/NumberText.hpp"
#include "support/Parse.hpp"

namespace Quillon::Services::Utils {

// An enumeration as its integer in decimal digits. Reading takes a member name (case-sensitive) or
// an integer text; any other text does not parse.
template <Support::DescribedEnum E>
class EnumStringSerializer final : public ISerializer<E, std::string> {
 public:
  static const std::shared_ptr<const EnumStringSerializer> instance;

  Functional::Option<E> Read(const std::string& value) const override {
    for (const auto& [member, name] : Support::EnumTraits<E>::members)
      if (name == value) return Functional::Option<E>::Some(member);
    int32_t number = 0;
    if (!Support::TryParseInt32(value, number)) return Functional::None::_;
    return Functional::Option<E>::Some(static_cast<E>(number));
  }
  std::string Write(const E& value) const override { return Support::IntegerText(static_cast<int64_t>(value)); }
};

template <Support::DescribedEnum E>
inline const std::shared_ptr<const EnumStringSerializer<E>> EnumStringSerializer<E>::instance =
    std::make_shared<const EnumStringSerializer<E>>();

}  // namespace Quillon::Services::Utils
