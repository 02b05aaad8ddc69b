#pragma once
#include <memory>

#include "External/Services/Utils/Runtime/Ui/IFirstStartScreenEffectConfig.hpp"

namespace Quillon::Services::Utils {

// The configuration used when there is none: no marker takes part.
class FirstStartScreenEffectConfigEmpty final : public IFirstStartScreenEffectConfig {
 public:
  static const std::shared_ptr<const FirstStartScreenEffectConfigEmpty> instance;

  bool Contains(const Engine::Handle<FirstStartScreenEffectMarker>& /*marker*/) const override { return false; }
};

inline const std::shared_ptr<const FirstStartScreenEffectConfigEmpty> FirstStartScreenEffectConfigEmpty::instance =
    std::make_shared<const FirstStartScreenEffectConfigEmpty>();

}  // namespace Quillon::Services::Utils
