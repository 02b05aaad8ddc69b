#pragma once

#include "External/Services/Utils/Runtime/Ui/AspectRatioFitterBase.hpp"

namespace Engine {
class RawImage;
}  // namespace Engine

// Fits its rect to the aspect of its raw image's texture, in pixels.
class AspectRatioFitterForRawImage : public AspectRatioFitterBase {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "AspectRatioFitterForRawImage";

  // The own raw image (fetched again once the cache is no live object); null when there is none.
  Engine::RawImage* image();

 protected:
  Engine::Vector2 PictureSize() override;

 private:
  Engine::Handle<Engine::RawImage> m_Image;
};
