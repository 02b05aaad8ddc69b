#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/maths/Color.hpp"
#include "packages/propertytween/PropertyTween.hpp"

namespace Engine {
class Image;
}

// Tints every set image of mImage from `from` to `to` (both white by default), the factor clamped to
// 0..1. Set up in the editor; it has no start operation.
class TweenUIArrayColor : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenUIArrayColor";

  Engine::Color from = Engine::Color::white;
  Engine::Color to = Engine::Color::white;
  // The images tinted; one empty slot by default.
  std::vector<Engine::Handle<Engine::Image>> mImage = std::vector<Engine::Handle<Engine::Image>>(1);

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};
