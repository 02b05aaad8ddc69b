#pragma once
#include <cstdint>
#include <memory>
#include <type_traits>

#include "External/Services/Utils/Runtime/persistence/ISerializer.hpp"

namespace Quillon::Services::Utils {

// An enumeration as its integer; every integer parses, also one that names no member.
template <class E>
class EnumIntSerializer final : public ISerializer<E, int32_t> {
  static_assert(std::is_enum_v<E>);

 public:
  static const std::shared_ptr<const EnumIntSerializer> instance;

  Functional::Option<E> Read(const int32_t& value) const override {
    return Functional::Option<E>::Some(static_cast<E>(value));
  }
  int32_t Write(const E& value) const override { return static_cast<int32_t>(value); }
};

template <class E>
inline const std::shared_ptr<const EnumIntSerializer<E>> EnumIntSerializer<E>::instance =
    std::make_shared<const EnumIntSerializer<E>>();

}  // namespace Quillon::Services::Utils
