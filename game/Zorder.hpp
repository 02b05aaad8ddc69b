#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/MainComponent.hpp"

class CameraControll;

// Depth ordering, one of App's managers: turns a position on a floor into a position clamped into
// the floor's rectangle with the depth of the floor's formula, for the tweens and props that place
// objects themselves. Main thread only.
class Zorder : public MainComponent {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Zorder";

  Engine::Handle<CameraControll> m_CameraControll;

  // The depth of a place (x and y from 0 to 1 across the floor) in a layer: −4·(1 − x) − 10·(1 − y) −
  // 5·layer, so the upper-right corner lies at −5·layer and the lower-left at −14 − 5·layer.
  static float Depth(Engine::Vector2 n, int32_t layer);

  // Stores the camera manager of App.
  void Init() override;
  // The lower-left and upper-right corners (z 0) of the floor's rectangle, the floor resolved as in
  // GetOrderedPosition; zero corners without floors.
  std::array<Engine::Vector3, 2> GetCorners(Engine::Vector3 position, int32_t floor);
  // v clamped into the floor's rectangle with the depth of its place in the layer; v's z is ignored.
  // A floor of −1 is the floor the point lies on, else the current floor; past the last, the last.
  Engine::Vector3 GetOrderedPosition(Engine::Vector3 v, int32_t layer, int32_t floor);
};
