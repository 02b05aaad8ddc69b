/*
 * Builds textures, sprites, cameras and UI objects with few arguments, and turns render textures
 * into pictures whose pixels can be checked. A scene usually goes from Picture through SpriteOf to
 * SpriteAt, seen by an OrthographicCamera, or from OverlayCanvas to UiObject. Textures count rows
 * from the bottom and pictures from the top, so PictureOf and PixelOf both convert between the
 * two.
 */
#include "DrawingScenes.hpp"

#include <vector>

#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine::DrawingScenes {

Texture2D* Picture(int32_t width, int32_t height, const std::function<Color32(int32_t x, int32_t y)>& paint,
                   FilterMode filter) {
  Texture2D* texture = Texture2D::New(width, height);
  std::vector<Color32> texels;
  // x runs fastest and y starts at the bottom row, the order SetPixels32 takes.
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) texels.push_back(paint(x, y));
  texture->SetPixels32(texels);
  texture->Apply();
  texture->set_filterMode(filter);
  return texture;
}

Sprite* SpriteOf(Texture2D* texture, float pixelsPerUnit, Vector4 border, Vector2 pixels) {
  // With a texture, its own size wins and pixels is ignored. Dividing by pixelsPerUnit gives the
  // world size: 40 pixels at 20 a unit make 2 units.
  Rect rect = texture ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()))
                      : Rect(0, 0, pixels.x, pixels.y);
  return Sprite::Create(texture, rect, {0.5f, 0.5f}, pixelsPerUnit, border);
}

Camera* OrthographicCamera(RenderTexture* target, float orthographicSize, Color background) {
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->transform()->set_position({0, 0, -10});
  camera->set_orthographic(true);
  camera->set_orthographicSize(orthographicSize);
  camera->set_clearFlags(CameraClearFlags::SolidColor);
  camera->set_backgroundColor(background);
  camera->set_targetTexture(target);
  return camera;
}

SpriteRenderer* SpriteAt(Sprite* sprite, Vector3 position, Color color, int32_t order) {
  auto* renderer = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  renderer->transform()->set_position(position);
  renderer->set_sprite(sprite);
  renderer->set_color(color);
  renderer->set_sortingOrder(order);
  return renderer;
}

Canvas* OverlayCanvas() { return GameObject::Create("Canvas")->AddComponent<Canvas>(); }

GameObject* UiObject(const std::string& name, Transform* parent, Vector2 size, Vector2 offset) {
  GameObject* object = GameObject::Create(name, parent);
  auto* rect = object->GetComponent<RectTransform>();
  // Adds a RectTransform only if creation did not already provide one.
  if (!rect) rect = object->AddComponent<RectTransform>();
  // With both anchors on the same point the parent's size adds nothing, so sizeDelta is the
  // object's actual size.
  rect->set_anchorMin({0.5f, 0.5f});
  rect->set_anchorMax({0.5f, 0.5f});
  rect->set_sizeDelta(size);
  rect->set_anchoredPosition(offset);
  return object;
}

Images::ImageData PictureOf(const RenderTexture& texture) {
  Images::ImageData image{texture.width(), texture.height(), {}};
  for (int32_t y = texture.height() - 1; y >= 0; --y)
    for (int32_t x = 0; x < texture.width(); ++x) {
      Color32 p = texture.GetPixel32(x, y);
      image.rgba.insert(image.rgba.end(), {p.r, p.g, p.b, p.a});
    }
  return image;
}

Color32 PixelOf(const Images::ImageData& image, int32_t x, int32_t yFromBottom) {
  // Flips the row, then counts four bytes a pixel. In a 40 × 20 picture, (2, 10) gives ((20 - 1 -
  // 10) × 40 + 2) × 4 = 1448. The coordinates must lie inside the picture.
  size_t index = (static_cast<size_t>(image.height - 1 - yFromBottom) * static_cast<size_t>(image.width) +
                  static_cast<size_t>(x)) *
                 4;
  return {image.rgba[index], image.rgba[index + 1], image.rgba[index + 2], image.rgba[index + 3]};
}

}  // namespace Engine::DrawingScenes
