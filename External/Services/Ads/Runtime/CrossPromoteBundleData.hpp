#pragma once
#include <string>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Sprite.hpp"

namespace Quillon::Services::Ads {

// A cross-promotion card set up by hand in a template: its pictures, store link and app name.
// Nothing reads it. Main thread only.
class CrossPromoteBundleData : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Ads", typeName = "CrossPromoteBundleData";

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Sprite> m_AdImage;
  Engine::Handle<Engine::Sprite> m_Background;
  Engine::Handle<Engine::Sprite> m_Icon;
  std::string m_Link;
  std::string m_AppName;
};

}  // namespace Quillon::Services::Ads
