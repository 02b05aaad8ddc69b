/*
 * Supplies the base fitter with the size of the sprite on the component's image.
 */
#include "External/Services/Utils/Runtime/Ui/AspectRatioFitterForImage.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"

Engine::Image* AspectRatioFitterForImage::image() {
  if (!m_Image) m_Image = GetComponent<Engine::Image>();
  return m_Image.get();
}

Engine::Vector2 AspectRatioFitterForImage::PictureSize() {
  Engine::Image* shown = image();
  // Aspect 1 stands in, so the base never divides by a missing size.
  if (shown == nullptr || shown->sprite() == nullptr) return Engine::Vector2::one;
  return shown->sprite()->rect().size();
}
