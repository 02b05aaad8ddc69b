#pragma once
#include <memory>
#include <string>

#include "External/Services/Utils/Runtime/persistence/ArrayStringSerializer.hpp"

namespace Quillon::Services::Utils {

// An immutable array of texts: every non-empty piece between U+30AA is an element.
class StringArraySerializer final : public ArrayStringSerializer<std::string> {
 public:
  static const std::shared_ptr<const StringArraySerializer> instance;

  StringArraySerializer();
};

inline const std::shared_ptr<const StringArraySerializer> StringArraySerializer::instance =
    std::make_shared<const StringArraySerializer>();

}  // namespace Quillon::Services::Utils
