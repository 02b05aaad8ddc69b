#pragma once
#include <memory>
#include <string>

#include "External/Services/Utils/Runtime/persistence/ISerializer.hpp"
#include "support/DateTime.hpp"

namespace Quillon::Services::Utils {

// An instant as its tick count in decimal digits; the kind is not stored and reads back unspecified.
// A text that is not a 64-bit integer, or a count outside the range of instants, does not parse.
class DateTimeSerializer final : public ISerializer<Support::DateTime, std::string> {
 public:
  static const std::shared_ptr<const DateTimeSerializer> instance;

  Functional::Option<Support::DateTime> Read(const std::string& value) const override;
  std::string Write(const Support::DateTime& value) const override;
};

inline const std::shared_ptr<const DateTimeSerializer> DateTimeSerializer::instance =
    std::make_shared<const DateTimeSerializer>();

}  // namespace Quillon::Services::Utils
