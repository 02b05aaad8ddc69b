/*
 * Formats and compares a caller's place, working out its texts from the source location on first
 * read. The const accessors can do this because the cached fields are mutable.
 */
#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"

#include "External/Services/Utils/Runtime/Functional/CallerMemberName.hpp"
#include "External/Services/Utils/Runtime/Functional/RecordEquality.hpp"
#include "support/Format.hpp"
#include "support/StringViewEquality.hpp"

namespace Fablet::core::data {

void CallerData::ResolveMemberName() const {
  // A null pointer means the name was resolved earlier or was given as text, which must not be
  // overwritten.
  if (!functionName_) return;
  memberName_ = CallerMemberName(functionName_);
  functionName_ = nullptr;
}

void CallerData::ResolveFilePath() const {
  if (!fileNameOfLocation_) return;
  filePath_ = std::string_view(fileNameOfLocation_);
  fileNameOfLocation_ = nullptr;
}

std::string_view CallerData::fileName() const {
  const Text& filePath = this->filePath();
  if (!filePath) return "[null]";
  std::string_view path = *filePath;
  // Accepts both separators: "./External/A.cpp" gives "A.cpp", a path without one is returned
  // whole, and one ending in a separator gives an empty name.
  auto separator = path.find_last_of("/\\");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string CallerData::AsString() const { return Support::Format("{0} @ {1}:{2}", memberName(), filePath(), lineNumber_); }

std::string CallerData::AsShortString() const {
  return Support::Format("{0} @ {1}:{2}", memberName(), fileName(), lineNumber_);
}

bool CallerData::Equals(const CallerData& other) const { return TamoAnalyzer::RecordEquals(*this, other); }

int32_t CallerData::GetHashCode() const { return TamoAnalyzer::RecordGetHashCode(*this); }

}  // namespace Fablet::core::data
