#pragma once
#include <string>

#include "engine/core/Handle.hpp"
#include "engine/render/Sprite.hpp"

namespace Quillon::Services::Ads {

// A picked cross-promotion card: the entry's texts and its loaded sprites (empty when the resource is
// missing). Never shared mutably, so a value type.
struct CrossPromoteAddData {
  std::string Name;
  Engine::Handle<Engine::Sprite> Image;
  Engine::Handle<Engine::Sprite> Icon;
  std::string Title;
  std::string Url;
};

}  // namespace Quillon::Services::Ads
