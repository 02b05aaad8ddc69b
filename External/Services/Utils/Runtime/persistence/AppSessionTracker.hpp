#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "External/Services/Utils/Runtime/persistence/IStoredValue.hpp"
#include "engine/context/PerEngine.hpp"

namespace Quillon::Utils {

// Counts the launches of the app: of the current app version and in all. One instance per engine
// context (one launch per World), made on first access; making it is what counts the launch. The
// per-version keys are written without a save and become durable with the total's write, which
// saves the store. Main thread only.
class AppSessionTracker {
 public:
  static constexpr std::string_view APP_VERSION = "servicesAppVersion";
  static constexpr std::string_view SESSION_COUNT_CURRENT_VERSION = "servicesSessionCount";
  static constexpr std::string_view SESSION_COUNT_TOTAL = "servicesSessionCountTotal";

  // The instance of the current engine context; the first read counts the launch.
  static AppSessionTracker& instance();

  // Both counts go through instance(), so the first reader counts the launch.
  // Read from the store at every call (0 when absent).
  static int32_t sessionCountForCurrentVersion();
  // The total written when this launch was counted.
  static uint32_t sessionCountTotal();

 private:
  friend class Engine::PerEngine<AppSessionTracker>;
  AppSessionTracker();

  const std::shared_ptr<Services::Utils::IStoredValue<uint32_t>> _appTotalSessionCount;
};

}  // namespace Quillon::Utils
