#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

// One app row of the more-apps page: the parts MoreApps fills. Template data; a missing part is
// skipped by the page. Main thread only.
class MoreAppsButton : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MoreAppsButton";

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Text> m_AppName;
  // Its LocalizedText shows the app's description key.
  Engine::Handle<Engine::Text> m_Description;
  // The app's icon; its Button opens the app's store page.
  Engine::Handle<Engine::Image> m_Icon;
  // The featured row's large picture.
  Engine::Handle<Engine::Image> m_FeaturedImage;
  Engine::Handle<Engine::Button> m_Open;
  Engine::Handle<Engine::Button> m_WatchVideo;
};
