#pragma once

#include "External/Services/Utils/Runtime/Ui/AspectRatioFitterBase.hpp"

namespace Engine {
class Image;
}  // namespace Engine

// Fits its rect to the aspect of its image's sprite rectangle.
class AspectRatioFitterForImage : public AspectRatioFitterBase {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "AspectRatioFitterForImage";

  // The own image (fetched again once the cache is no live object); null when there is none.
  Engine::Image* image();

 protected:
  Engine::Vector2 PictureSize() override;

 private:
  Engine::Handle<Engine::Image> m_Image;
};
