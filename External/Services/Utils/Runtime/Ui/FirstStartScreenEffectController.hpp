#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Handle.hpp"

namespace Quillon::Services::Utils {

class FirstStartScreenEffectConfig;
class FirstStartScreenEffectMarker;
class IFirstStartScreenEffectConfig;

// Whether the screen shown is the app's first start screen, and which markers take part in its
// effect. One instance per engine context, made on first use. Main thread only.
class FirstStartScreenEffectController {
 public:
  static FirstStartScreenEffectController& instance();

  // True from the start; follows UpdateStartScreenCount.
  std::shared_ptr<Fablet::core::reactive::IRxVal<bool>> isFirstStartScreen() const { return _isFirstStartScreen; }
  // The condition becomes (startScreenCount == 1).
  void UpdateStartScreenCount(uint32_t startScreenCount);
  // Whether the configuration lists the marker; the configuration is the resource
  // "FirstStartScreenEffectConfig", read once, or the empty one when there is none.
  bool Contains(const Engine::Handle<FirstStartScreenEffectMarker>& marker);

 private:
  friend class Engine::PerEngine<FirstStartScreenEffectController>;
  FirstStartScreenEffectController();
  const IFirstStartScreenEffectConfig& firstStartScreenEffectConfig();

  // Empty until the first read; then the loaded asset (an empty handle when there was none).
  std::optional<Engine::Handle<FirstStartScreenEffectConfig>> _firstStartScreenEffectConfig;
  std::shared_ptr<Fablet::core::reactive::IRxRef<bool>> _isFirstStartScreen;
};

}  // namespace Quillon::Services::Utils
