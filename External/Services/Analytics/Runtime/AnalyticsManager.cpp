/*
 * Receives analytics events and passes them to the analytics port, but only while the stored
 * dependency status is Available. Awake hooks the three event handlers to the binding, Start
 * launches the dependency check, and OnDependencyCheck stores the result that BackendInitialized
 * reads before each send. A passed check also attaches the static log handlers, which copy log
 * output to the crash reporter. Event names go through FixText, which returns the argument itself
 * or text kept in one shared builder, so its result has to be used before the next call.
 */
#include "External/Services/Analytics/Runtime/AnalyticsManager.hpp"

#include <algorithm>
#include <vector>

#include "External/Services/Bindings/Runtime/Analytics.AnalyticsBinding.hpp"
#include "External/Services/Bindings/Runtime/Analytics.Parameter.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/ports/Ports.hpp"
#include "support/EnumTraits.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"
#include "support/Utf16.hpp"

using namespace Quillon::Services::Bindings;

namespace {

using Engine::Ports::AnalyticsParameter;
using Engine::Ports::DependencyStatus;

constexpr std::string_view kSdk = "AnalyticsManager: ";

// The shared text builder of FixText.
struct FixTextBuilder {
  // 128 is above the 99-unit limit, so neither the units nor an ASCII result has to grow the
  // buffers.
  FixTextBuilder() {
    units.reserve(128);
    text.reserve(128);
  }
  std::u16string units;
  std::string text;
};

FixTextBuilder& s_FixTextBuilder() {
  static Engine::PerEngine<FixTextBuilder> builder;
  return builder.Get();
}

char Replacement(char16_t c) {
  switch (c) {
    case u'\u0104': return 'A';
    case u'\u0105': return 'a';
    case u'\u010C': return 'C';
    case u'\u010D': return 'c';
    case u'\u0116':
    case u'\u0118': return 'E';
    case u'\u0117':
    case u'\u0119': return 'e';
    case u'\u012E': return 'I';
    case u'\u012F': return 'i';
    case u'\u0160': return 'S';
    case u'\u0161': return 's';
    case u'\u016A':
    case u'\u0172': return 'U';
    case u'\u016B':
    case u'\u0173': return 'u';
    case u'\u017D': return 'Z';
    case u'\u017E': return 'z';
    default: return '\0';
  }
}

// Whether some character of the UTF-8 text needs replacing, read without allocating: every letter of
// the table is a two-byte sequence led by 0xC4 or 0xC5.
bool AnyNeedsReplace(const std::string& name) {
  // Stepping one byte at a time is enough: continuation bytes lie in 0x80 to 0xBF, so they can be
  // mistaken neither for a space nor for the lead bytes 0xC4 and 0xC5.
  for (size_t i = 0; i < name.size(); ++i) {
    auto byte = static_cast<unsigned char>(name[i]);
    if (byte == ' ') return true;
    if ((byte == 0xC4 || byte == 0xC5) && i + 1 < name.size()) {
      // Rebuilds the code point from the two bytes. For 0xC5 0xA0 that is (0x05 << 6) | 0x20 =
      // 0x160, which the table folds to 'S'. The bounds test above keeps a lead byte at the very
      // end of the text from reading past it.
      auto next = static_cast<unsigned char>(name[i + 1]);
      if ((next & 0xC0) == 0x80 && AnalyticsManager::NeedsReplace(static_cast<char16_t>(((byte & 0x1F) << 6) | (next & 0x3F))))
        return true;
    }
  }
  return false;
}

bool IsAscii(const std::string& name) {
  return std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// At most the limit in UTF-16 units; a text of no more bytes than that cannot have more units.
bool LongerThan(const std::string& name, int32_t limit) {
  // The cheap byte count goes first, so short names skip the UTF-16 count. Sixty two-byte letters
  // make 120 bytes and pass the first test, but they are only 60 units, so with a limit of 99 the
  // answer is still false.
  return name.size() > static_cast<size_t>(limit) && Support::Utf16::Length(name) > limit;
}

AnalyticsParameter Converted(const std::shared_ptr<Analytics::IParameter>& p) {
  // The casts try each known kind in turn. An empty pointer fails all three and ends at the throw,
  // like an unknown kind.
  if (auto d = std::dynamic_pointer_cast<Analytics::Parameter::ParameterDouble>(p))
    return {d->parameterName(), d->parameterValue()};
  if (auto l = std::dynamic_pointer_cast<Analytics::Parameter::ParameterLong>(p))
    return {l->parameterName(), l->parameterValue()};
  if (auto s = std::dynamic_pointer_cast<Analytics::Parameter::ParameterStr>(p))
    return {s->parameterName(), s->parameterValue()};
  throw Support::ArgumentOutOfRangeException("p");
}

}  // namespace

void AnalyticsManager::Awake() {
  InstanceComponent::Awake();
  // The lambdas capture this handle by value instead of a raw pointer, so they can ask whether the
  // component still exists before touching it.
  Engine::Handle<AnalyticsManager> self = this;
  const auto& binding = Analytics::AnalyticsBinding::instance();
  // A handler of a destroyed sink does nothing: the facade keeps its handlers for good.
  binding->onEvent.Add([self](const std::string& name) {
    if (self.alive()) self->LogEvent(name);
  });
  binding->onEventWithParams.Add([self](const std::string& name, const Analytics::Parameters& parameters) {
    if (self.alive()) self->LogEvent(name, parameters);
  });
  binding->onAdImpressionEvent.Add([self](const Analytics::AdImpression& adImpression) {
    if (self.alive()) self->LogAdImpressionEvent(adImpression);
  });
}

void AnalyticsManager::Start() {
  Log::Info(std::string(kSdk) + "Initializing the analytics SDK.");
  // Start does not wait for the check. Events that arrive before it finishes reach the handlers
  // already added in Awake and are dropped with an error.
  CheckDependencies(this).Forget();
}

Engine::Task<void> AnalyticsManager::CheckDependencies(Engine::Handle<AnalyticsManager> self) {
  Engine::Task<DependencyStatus> check = Engine::Ports::analytics().CheckAndFixDependencies();
  // This value stands if the check throws, so a failed check is treated as unavailable and the
  // exception travels separately in failure.
  DependencyStatus status = DependencyStatus::UnavailableOther;
  Support::ExceptionRef failure;
  try {
    status = co_await check;
  } catch (const std::exception&) {
    failure = Support::ExceptionRef::Current();
  }
  // The component may have been destroyed while the check was pending. That is why this coroutine
  // is static and works through a handle.
  if (self.alive()) self->OnDependencyCheck(status, failure);
}

void AnalyticsManager::OnDependencyCheck(DependencyStatus status, const Support::ExceptionRef& failure) {
  // Must be stored before BackendInitialized is asked below, since that reads this field.
  // InitRemoteConfig::Fetch polls the same field, so storing Available also releases the
  // remote-configuration fetch.
  m_DependencyStatus = status;
  Log::Info(std::string(kSdk) + "Analytics dependency check result: " + Support::EnumName(status) + ".");
  if (!BackendInitialized()) {
    std::string message = std::string(kSdk) + "Could not resolve all analytics SDK dependencies: " +
                          Support::EnumName(status) + ".";
    // Filled only when the check threw; a check that merely reports a bad status gives the message
    // without this part.
    if (failure.get()) message += Support::Format(" Exception: {0}", failure);
    Log::Error(message);
    return;
  }
  OnBackendInitialized();
}

void AnalyticsManager::OnBackendInitialized() {
  Log::Info(std::string(kSdk) + "Analytics SDK initialized successfully.");
  // Info and warning lines become plain crash-reporter log entries, while errors and exceptions
  // are recorded as exceptions. The handlers are static, so they need no alive test like those in
  // Awake. Lines logged before this point, including the success line above, are not forwarded.
  Log::infoEvent().Add(&AnalyticsManager::OnLogInfo);
  Log::warningEvent().Add(&AnalyticsManager::OnLogInfo);
  Log::errorEvent().Add(&AnalyticsManager::OnLogError);
  Log::exceptionEvent().Add(&AnalyticsManager::OnLogException);
  Log::setCustomKeyEvent().Add(&AnalyticsManager::OnSetCustomKey);
}

std::string AnalyticsManager::NotInitialized(std::string_view name) const {
  // Shows the name as the caller gave it, before FixText, so the message can be matched to the
  // call.
  return std::string(kSdk) + "Failed to send event [" + std::string(name) +
         "], the analytics SDK is not initialized, status=" + Support::EnumName(m_DependencyStatus) + ".";
}

void AnalyticsManager::LogEvent(const std::string& name) {
  if (!BackendInitialized()) {
    Log::Error(NotInitialized(name));
    return;
  }
  Engine::Ports::analytics().LogEvent(FixText(name));
}

void AnalyticsManager::LogEvent(const std::string& name, const Analytics::Parameters& parameters) {
  if (!BackendInitialized()) {
    Log::Error(NotInitialized(name));
    return;
  }
  std::vector<AnalyticsParameter> converted;
  converted.reserve(parameters.size());
  // All parameters are converted before the port is called, so a throw from Converted cannot leave
  // a half-sent event. Only the event name is normalised; parameter names and string values go out
  // unchanged.
  for (const auto& p : parameters) converted.push_back(Converted(p));
  Engine::Ports::analytics().LogEvent(FixText(name), converted);
}

void AnalyticsManager::LogAdImpressionEvent(const Analytics::AdImpression& adImpression) {
  using Engine::Ports::IAnalytics;
  if (!BackendInitialized()) {
    Log::Error(NotInitialized(IAnalytics::kAdImpressionEvent));
    return;
  }
  const auto& names = IAnalytics::kAdImpressionParameters;
  // Names and values are paired by position, so the order of the getters here has to match the
  // order of kAdImpressionParameters. The event name is a constant and skips FixText.
  Engine::Ports::analytics().LogEvent(IAnalytics::kAdImpressionEvent,
                                      {{std::string(names[0]), adImpression.adPlatform()},
                                       {std::string(names[1]), adImpression.adSource()},
                                       {std::string(names[2]), adImpression.adFormat()},
                                       {std::string(names[3]), adImpression.adUnitName()},
                                       {std::string(names[4]), adImpression.currency()},
                                       {std::string(names[5]), adImpression.value()}});
}

// AnyNeedsReplace asks this same function, so the quick scan and the rewrite in FixText agree on
// which characters change.
bool AnalyticsManager::NeedsReplace(char16_t character) { return character == u' ' || Replacement(character) != '\0'; }

const std::string& AnalyticsManager::FixText(const std::string& name) {
  if (name.empty()) return name;
  // A name that is short enough and has nothing to replace is returned as it is, without touching
  // the builder.
  if (!LongerThan(name, MAX_NAME_LENGTH) && !AnyNeedsReplace(name)) return name;
  FixTextBuilder& builder = s_FixTextBuilder();
  builder.text.clear();
  // The non-ASCII path below assigns a new string to text, which may leave it with a smaller
  // buffer, so room is asked for again here.
  builder.text.reserve(std::min(name.size(), static_cast<size_t>(MAX_NAME_LENGTH)));
  if (IsAscii(name)) {
    // One unit per byte, and only the space changes.
    for (char c : std::string_view(name).substr(0, MAX_NAME_LENGTH))
      if (c != ' ') builder.text.push_back(c);
    // The cut comes before the spaces are removed: a 120-character name with two spaces among its
    // first 99 characters ends up with 97. A short "level up" becomes "levelup".
    return builder.text;
  }
  // Outside ASCII, bytes and units differ, so the limit is applied to the UTF-16 form and the
  // result is turned back into UTF-8.
  std::u16string source = Support::Utf16::ToUtf16(name);
  builder.units.clear();
  for (char16_t c : std::u16string_view(source).substr(0, MAX_NAME_LENGTH)) {
    if (c == u' ') continue;
    char replacement = Replacement(c);
    builder.units.push_back(replacement != '\0' ? static_cast<char16_t>(replacement) : c);
  }
  builder.text = Support::Utf16::FromUtf16(builder.units);
  return builder.text;
}

std::string AnalyticsManager::CrashReportMessage(std::string_view message) { return "QN: " + std::string(message); }

void AnalyticsManager::OnLogInfo(const std::string& message) {
  Engine::Ports::crashReporting().Log(CrashReportMessage(message));
}

void AnalyticsManager::OnLogError(const std::string& message) {
  Engine::Ports::crashReporting().RecordException(
      Support::ExceptionRef::Make<Support::Exception>(CrashReportMessage(message)));
}

void AnalyticsManager::OnLogException(const Support::ExceptionRef& exception) {
  // The original exception is kept as the inner one, so the report still carries its details
  // beneath the fixed prefix message.
  Engine::Ports::crashReporting().RecordException(
      Support::ExceptionRef::Make<Support::Exception>(std::string(MESSAGE_PREFIX), exception));
}

void AnalyticsManager::OnSetCustomKey(const Log::CustomKey& customKey) {
  // Key and value are passed on as they are, without the prefix that log messages get.
  Engine::Ports::crashReporting().SetCustomKey(customKey.key, customKey.value);
}
