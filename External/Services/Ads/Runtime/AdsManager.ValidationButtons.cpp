// The console's two quality-control checks of the ad system.
#include "External/Services/Ads/Runtime/AdsManager.hpp"

#include <exception>
#include <string>
#include <string_view>

#include "External/Services/Ads/Runtime/Data/Config.hpp"
#include "External/Services/Bindings/Runtime/RemoteConfig.hpp"
#include "External/Services/Developerconsole/Runtime/DevConsole.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/async/Waits.hpp"
#include "engine/ports/Ports.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Ads {

namespace {

using Console = DevConsole::DevConsole;
using Style = DevConsole::PopupMessage::MessageStyle;

// The id a device reports once its advertising id is blocked.
constexpr std::string_view kBlockedAdvertisingId = "00000000-0000-0000-0000-000000000000";

struct Message {
  std::string title;
  std::string description;
  Style style = Style::Default;
};

void Show(const Message& message) {
  Console::Instance()->ShowMessage(message.title, message.description, message.style);
}

// The id itself is never shown or logged.
Message AdvertisingIdVerdict(const Engine::Ports::AdvertisingIdResult& answer) {
  // Tested before the id, so a device that limits tracking fails here even when it reports the
  // blocked id.
  if (answer.trackingLimited) return {"Fail", "Disable limit tracking in Android settings!", Style::Error};
  // The comparison is exact: an empty id, or one differing in a single character, gives this
  // failure.
  if (answer.id != kBlockedAdvertisingId)
    return {"Fail", "AD ID is not blocked, contact developers to fix it!", Style::Error};
  return {"Success!", "AD ID is blocked correctly.", Style::Success};
}

// g++ 12 destroys the arguments of a call inside a co_await operand twice, so calls are awaited
// through named tasks here.
Engine::Task<void> CheckAdvertisingId() {
  // Declared outside the try so that the success path and the catch both fill it, and the one Show
  // at the end serves either.
  Message message;
  try {
    Engine::Task<Engine::Ports::AdvertisingIdResult> request = Engine::Ports::advertisingId().RequestAdvertisingId();
    const Engine::Ports::AdvertisingIdResult answer = co_await request;
    // The answer can carry its failure as text; throwing it sends it down the same catch as a
    // request that throws.
    if (!answer.error.empty()) throw Support::Exception(answer.error);
    message = AdvertisingIdVerdict(answer);
  } catch (const std::exception&) {
    const Support::ExceptionRef error = Support::ExceptionRef::Current();
    message = {"Fail", "Exception: " + error.ToString(), Style::Error};
    Log::Exception(error);
  }
  Show(message);
}

Engine::Task<void> CheckRemoteConfig() {
  const std::shared_ptr<Bindings::IRemoteConfig> config = Bindings::RemoteConfig::instance();
  // Without this early return the check would ask for a remote value before a fetch had completed,
  // and its verdict would not speak for the remote configuration.
  if (!config->remoteFetched().isCompleted()) {
    Show({"Fail", "Remote config not yet fetched. Check internet connection.", Style::Error});
    co_return;
  }
  Engine::Task<std::string> remote =
      config->string_()->GetRemote(Bindings::RemoteConfigKey(std::string(AdsManager::ADS_PRIORITY)));
  const std::string text = co_await remote;
  // Only whether parsing gives a value matters: the parsed Config is dropped and nothing is
  // applied to the running manager. The failure message carries the raw text so that it can be
  // corrected.
  if (Data::Config::Parse(text).isSome())
    Show({"Success!", "Remote ads config could be parsed.", Style::Success});
  else
    Show({"Fail", "Remote config could not be parsed. Fix remote configuration! Config: " + text, Style::Error});
}

}  // namespace

Engine::Task<void> AdsManager::AddValidationButtons() {
  Engine::Task<void> nextFrame = Engine::Async::NextFrame(Engine::Async::Phase::Initialization);
  // The buttons do not exist until this wait is over, so a caller that goes on without awaiting
  // the task cannot count on them yet.
  co_await nextFrame;
  const std::shared_ptr<Console>& console = Console::Instance();
  const std::string category(Console::QUALITY_CONTROL);
  // A click handler has nobody to await its task, so Forget lets the check run on by itself; a
  // second click starts a separate check.
  console->CreateButton("AD_ID implementation", category, [] { CheckAdvertisingId().Forget(); });
  console->CreateButton("Validate ads RemoteConfig", category, [] { CheckRemoteConfig().Forget(); });
}

}  // namespace Quillon::Services::Ads
