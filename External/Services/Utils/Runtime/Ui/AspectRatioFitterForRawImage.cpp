/*
 * Supplies the base fitter with the pixel size of the texture on the component's raw image.
 */
#include "External/Services/Utils/Runtime/Ui/AspectRatioFitterForRawImage.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/RawImage.hpp"

Engine::RawImage* AspectRatioFitterForRawImage::image() {
  if (!m_Image) m_Image = GetComponent<Engine::RawImage>();
  return m_Image.get();
}

Engine::Vector2 AspectRatioFitterForRawImage::PictureSize() {
  Engine::RawImage* shown = image();
  if (shown == nullptr || shown->texture() == nullptr) return Engine::Vector2::one;
  // Floats keep the fraction when the base divides: 640 by 480 gives about 1.33.
  return {static_cast<float>(shown->texture()->width()), static_cast<float>(shown->texture()->height())};
}
