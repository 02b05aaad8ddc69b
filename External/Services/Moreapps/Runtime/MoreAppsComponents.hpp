#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/render/Texture2D.hpp"

// The pictures of a more-apps page, empty at creation. Kept as a stored record of the page's data;
// nothing reads or fills it. A value record.
struct MoreAppsComponents {
  static constexpr std::string_view typeNamespace = "", typeName = "MoreAppsComponents";

  Engine::Handle<Engine::Texture2D> m_Icon;
  Engine::Handle<Engine::Texture2D> m_MainBanner;
  std::vector<Engine::Handle<Engine::Texture2D>> m_Banners;
};
