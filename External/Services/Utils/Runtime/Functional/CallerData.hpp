#pragma once
#include <cstdint>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>


namespace Fablet::core::data {

// The place in the source that made a registration (member, file, line), kept for diagnostics only.
// The texts are views, not copies: they come from a source location or from literals, which live in
// static storage, so making one allocates nothing. An absent text differs from an empty one.
// Bears GenConstructorAttribute and GenEqualsAttribute.
//
// An operation that takes caller information ends with `CallerData caller =
// std::source_location::current()` and passes it on explicitly; a class made by make_shared takes it
// in a static factory `New(..., CallerData caller = std::source_location::current())` instead, so
// that the default names the caller's line and not the library's.
class CallerData {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.data", typeName = "CallerData";
  using Text = std::optional<std::string_view>;

  constexpr CallerData() = default;
  constexpr CallerData(Text memberName, Text filePath, int32_t lineNumber)
      : memberName_(memberName), filePath_(filePath), lineNumber_(lineNumber) {}
  // Implicit, so that `CallerData caller = std::source_location::current()` fills in the call site.
  // Inline and cheap: most never have their texts read.
  CallerData(const std::source_location& location)  // NOLINT(google-explicit-constructor)
      : lineNumber_(static_cast<int32_t>(location.line())),
        functionName_(location.function_name()),
        fileNameOfLocation_(location.file_name()) {}

  static CallerData CreateAtThisLine(CallerData caller = std::source_location::current()) { return caller; }

  const Text& memberName() const {
    ResolveMemberName();
    return memberName_;
  }
  // Repository-relative, "./External/...": the build maps the source root to ".".
  const Text& filePath() const {
    ResolveFilePath();
    return filePath_;
  }
  int32_t lineNumber() const { return lineNumber_; }
  // The part of filePath after its last '/' or '\'; "[null]" when the path is absent.
  std::string_view fileName() const;

  std::string AsString() const;       // "{0} @ {1}:{2}" with the path
  std::string AsShortString() const;  // "{0} @ {1}:{2}" with the file name
  std::string ToString() const { return AsString(); }

  bool Equals(const CallerData& other) const;
  friend bool operator==(const CallerData& a, const CallerData& b) { return a.Equals(b); }
  int32_t GetHashCode() const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    self.ResolveMemberName();
    self.ResolveFilePath();
    v("memberName", self.memberName_);
    v("filePath", self.filePath_);
    v("lineNumber", self.lineNumber_);
  }

 private:
  // Reading the member name out of a function signature costs more than the rest of a subscription,
  // and it is read only for diagnostics, so a location keeps the signature and reads it on demand.
  void ResolveMemberName() const;
  // Measuring the path is most of the cost of making one from a location, and most are never read.
  void ResolveFilePath() const;

  mutable Text memberName_;
  mutable Text filePath_;
  int32_t lineNumber_ = 0;
  mutable const char* functionName_ = nullptr;
  mutable const char* fileNameOfLocation_ = nullptr;
};

}  // namespace Fablet::core::data
