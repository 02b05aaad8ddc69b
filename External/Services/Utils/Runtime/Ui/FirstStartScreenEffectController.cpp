/*
 * Keeps one reactive flag per engine context, true while the start screen count is 1, and answers
 * marker questions from a configuration asset that is loaded at the first question and kept.
 */
#include "External/Services/Utils/Runtime/Ui/FirstStartScreenEffectController.hpp"

#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Ui/FirstStartScreenEffectConfig.hpp"
#include "External/Services/Utils/Runtime/Ui/FirstStartScreenEffectConfigEmpty.hpp"
#include "engine/scenes/Resources.hpp"

namespace Quillon::Services::Utils {

FirstStartScreenEffectController& FirstStartScreenEffectController::instance() {
  static Engine::PerEngine<FirstStartScreenEffectController> instances;
  return instances.Get();
}

FirstStartScreenEffectController::FirstStartScreenEffectController()
    : _isFirstStartScreen(Fablet::core::reactive::RxRef<>::A(true)) {}

void FirstStartScreenEffectController::UpdateStartScreenCount(uint32_t startScreenCount) {
  // A count of 0 gives false just as 2 does, so a call before any screen was counted ends the
  // initial true.
  _isFirstStartScreen->set_value(startScreenCount == 1);
}

bool FirstStartScreenEffectController::Contains(const Engine::Handle<FirstStartScreenEffectMarker>& marker) {
  return firstStartScreenEffectConfig().Contains(marker);
}

const IFirstStartScreenEffectConfig& FirstStartScreenEffectController::firstStartScreenEffectConfig() {
  // Tests the optional, not the handle inside: a load that found nothing still fills it, so it is
  // not tried again.
  if (!_firstStartScreenEffectConfig)
    _firstStartScreenEffectConfig = Engine::Resources::Load<FirstStartScreenEffectConfig>("FirstStartScreenEffectConfig");
  if (FirstStartScreenEffectConfig* config = _firstStartScreenEffectConfig->get()) return *config;
  return *FirstStartScreenEffectConfigEmpty::instance;
}

}  // namespace Quillon::Services::Utils
