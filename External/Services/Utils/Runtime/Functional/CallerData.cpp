#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"

#include "External/Services/Utils/Runtime/Functional/CallerMemberName.hpp"
#include "External/Services/Utils/Runtime/Functional/RecordEquality.hpp"
#include "support/Format.hpp"
#include "support/StringViewEquality.hpp"

namespace Fablet::core::data {

CallerData::CallerData(const std::source_location& location)
    : filePath_(std::string_view(location.file_name())),
      lineNumber_(static_cast<int32_t>(location.line())),
      functionName_(location.function_name()) {}

void CallerData::ResolveMemberName() const {
  if (!functionName_) return;
  memberName_ = CallerMemberName(functionName_);
  functionName_ = nullptr;
}

std::string_view CallerData::fileName() const {
  if (!filePath_) return "[null]";
  std::string_view path = *filePath_;
  auto separator = path.find_last_of("/\\");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string CallerData::AsString() const { return Support::Format("{0} @ {1}:{2}", memberName(), filePath_, lineNumber_); }

std::string CallerData::AsShortString() const {
  return Support::Format("{0} @ {1}:{2}", memberName(), fileName(), lineNumber_);
}

bool CallerData::Equals(const CallerData& other) const { return TamoAnalyzer::RecordEquals(*this, other); }

int32_t CallerData::GetHashCode() const { return TamoAnalyzer::RecordGetHashCode(*this); }

}  // namespace Fablet::core::data
