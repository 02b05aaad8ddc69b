#pragma once
#include "engine/core/Handle.hpp"

namespace Quillon::Services::Utils {

class FirstStartScreenEffectMarker;

// Which markers take part in the first-start-screen effect.
class IFirstStartScreenEffectConfig {
 public:
  virtual ~IFirstStartScreenEffectConfig() = default;
  virtual bool Contains(const Engine::Handle<FirstStartScreenEffectMarker>& marker) const = 0;
};

}  // namespace Quillon::Services::Utils
