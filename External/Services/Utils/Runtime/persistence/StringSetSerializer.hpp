#pragma once
#include <memory>
#include <string>

#include "External/Services/Utils/Runtime/persistence/ISerializer.hpp"
#include "support/HashSet.hpp"

namespace Quillon::Services::Utils {

// An immutable set of texts, written in its iteration order as a text array; reading makes a set of
// the array (duplicates collapse) and always parses.
class StringSetSerializer final : public ISerializer<std::shared_ptr<const Support::HashSet<std::string>>, std::string> {
 public:
  static const std::shared_ptr<const StringSetSerializer> instance;

  Functional::Option<std::shared_ptr<const Support::HashSet<std::string>>> Read(const std::string& value) const override;
  std::string Write(const std::shared_ptr<const Support::HashSet<std::string>>& value) const override;
};

inline const std::shared_ptr<const StringSetSerializer> StringSetSerializer::instance =
    std::make_shared<const StringSetSerializer>();

}  // namespace Quillon::Services::Utils
