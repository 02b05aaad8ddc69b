#pragma once
#include <cstdint>
#include <memory>

#include "External/Services/Utils/Runtime/persistence/ISerializer.hpp"

namespace Quillon::Services::Utils {

// true as 1, false as 0; any other integer does not parse.
class BoolSerializer final : public ISerializer<bool, int32_t> {
 public:
  static const std::shared_ptr<const BoolSerializer> instance;

  Functional::Option<bool> Read(const int32_t& value) const override;
  int32_t Write(const bool& value) const override { return value ? 1 : 0; }
};

inline const std::shared_ptr<const BoolSerializer> BoolSerializer::instance = std::make_shared<const BoolSerializer>();

}  // namespace Quillon::Services::Utils
