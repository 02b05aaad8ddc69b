#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/images/ImageData.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Color32.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/maths/Vector4.hpp"
#include "engine/render/FilterMode.hpp"

namespace Engine {
class Camera;
class Canvas;
class GameObject;
class Image;
class RenderTexture;
class Sprite;
class SpriteRenderer;
class Texture2D;
class Transform;
}  // namespace Engine

// Small builders of the drawing tests' scenes, in the current World.
namespace Engine::DrawingScenes {

// A texture whose texel (x, y) (row 0 at the bottom) is paint(x, y).
Texture2D* Picture(int32_t width, int32_t height, const std::function<Color32(int32_t x, int32_t y)>& paint,
                   FilterMode filter = FilterMode::Point);
// A sprite over the whole texture (or, without one, a rect of the given pixels), pivot at its centre.
Sprite* SpriteOf(Texture2D* texture, float pixelsPerUnit = 20, Vector4 border = {}, Vector2 pixels = {40, 40});
// An orthographic camera at (0, 0, -10) seeing 2 × orthographicSize units high, clearing to the colour,
// into the target (the screen when null).
Camera* OrthographicCamera(RenderTexture* target, float orthographicSize, Color background);
SpriteRenderer* SpriteAt(Sprite* sprite, Vector3 position, Color color, int32_t order = 0);
// A root overlay canvas.
Canvas* OverlayCanvas();
// A UI object under the parent: centred on its parent's anchor point with the given size and offset.
GameObject* UiObject(const std::string& name, Transform* parent, Vector2 size, Vector2 offset = {});
// The texture's pixels as a picture (top row first).
Images::ImageData PictureOf(const RenderTexture& texture);
Color32 PixelOf(const Images::ImageData& image, int32_t x, int32_t yFromBottom);

}  // namespace Engine::DrawingScenes
