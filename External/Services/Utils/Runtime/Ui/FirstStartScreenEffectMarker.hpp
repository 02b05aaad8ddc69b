#pragma once
#include <string_view>

#include "engine/scenes/AssetObject.hpp"
#include "support/Type.hpp"

namespace Quillon::Services::Utils {

// A data asset with no fields that names a group of objects taking part in the first-start-screen
// effect; markers are compared by identity.
class FirstStartScreenEffectMarker final : public Engine::AssetObject {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "FirstStartScreenEffectMarker";

  FirstStartScreenEffectMarker() = default;
  const Support::Type& GetType() const override { return Support::TypeOf<FirstStartScreenEffectMarker>(); }
};

}  // namespace Quillon::Services::Utils
