// Fuzz target: analytics event and place names (zone names come from scene data) as the facade checks
// them and the backend sink normalises them for the SDK.
#include <cstddef>
#include <cstdint>
#include <string>

#include "External/Services/Analytics/Runtime/AnalyticsManager.hpp"
#include "External/Services/Bindings/Runtime/Analytics.AnalyticsBinding.hpp"
#include "engine/context/ScopedContext.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "support/Utf16.hpp"

namespace {

void RequireSdkForm(const std::string& fixed) {
  std::u16string units = Support::Utf16::ToUtf16(fixed);
  Fuzz::Require(units.size() <= 99, "a normalised name has at most 99 units");
  for (char16_t unit : units) Fuzz::Require(!AnalyticsManager::NeedsReplace(unit), "a normalised name needs no replacing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::SilenceConsole();
  static Engine::ScopedContext context;  // the shared name builder is per engine context
  const std::string name(Fuzz::Text(data, size));
  const std::string checked = Quillon::Services::Bindings::Analytics::AnalyticsBinding::ValidateEventName(name);
  Fuzz::Require(Support::Utf16::Length(checked) <= 40, "a checked name has at most 40 units");
  RequireSdkForm(AnalyticsManager::FixText(checked));
  RequireSdkForm(AnalyticsManager::FixText(name));
  return 0;
}
