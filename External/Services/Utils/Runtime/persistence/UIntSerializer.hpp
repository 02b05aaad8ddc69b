#pragma once
#include <cstdint>
#include <memory>

#include "External/Services/Utils/Runtime/persistence/ISerializer.hpp"

namespace Quillon::Services::Utils {

// An unsigned value in a signed slot with bit 31 inverted, so that the stored order is the unsigned
// order: 0 is stored as -2147483648, 2147483648 as 0, 4294967295 as 2147483647. Always parses.
class UIntSerializer final : public ISerializer<uint32_t, int32_t> {
 public:
  static const std::shared_ptr<const UIntSerializer> instance;

  Functional::Option<uint32_t> Read(const int32_t& value) const override {
    return Functional::Option<uint32_t>::Some(static_cast<uint32_t>(value) ^ kTopBit);
  }
  int32_t Write(const uint32_t& value) const override { return static_cast<int32_t>(value ^ kTopBit); }

 private:
  static constexpr uint32_t kTopBit = 0x8000'0000u;
};

inline const std::shared_ptr<const UIntSerializer> UIntSerializer::instance = std::make_shared<const UIntSerializer>();

}  // namespace Quillon::Services::Utils
