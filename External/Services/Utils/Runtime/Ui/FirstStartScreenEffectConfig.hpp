#pragma once
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/Ui/FirstStartScreenEffectMarker.hpp"
#include "External/Services/Utils/Runtime/Ui/IFirstStartScreenEffectConfig.hpp"
#include "engine/scenes/AssetObject.hpp"

namespace Quillon::Services::Utils {

// The data asset listing the markers of the first-start-screen effect; kept as the built-in
// resource "FirstStartScreenEffectConfig".
class FirstStartScreenEffectConfig final : public Engine::AssetObject, public IFirstStartScreenEffectConfig {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "FirstStartScreenEffectConfig";

  FirstStartScreenEffectConfig() = default;
  // Addition: set-up in code; the editor stores the list.
  void set_firstStartScreenEffectMarkers(std::vector<Engine::Handle<FirstStartScreenEffectMarker>> markers) {
    _firstStartScreenEffectMarkers = std::move(markers);
  }

  // True when the list holds that very marker.
  bool Contains(const Engine::Handle<FirstStartScreenEffectMarker>& marker) const override;
  void VisitFields(Engine::FieldVisitor& v) override;
  const Support::Type& GetType() const override { return Support::TypeOf<FirstStartScreenEffectConfig>(); }

 private:
  std::vector<Engine::Handle<FirstStartScreenEffectMarker>> _firstStartScreenEffectMarkers;
};

}  // namespace Quillon::Services::Utils
