#pragma once

#include "engine/maths/Vector2.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace Rework {

// A scroll view whose horizontal position is held, every frame of play, between the points where the
// view's left edge meets `leftEdge` and its right edge meets `rightEdge` (content units from the
// content's centre). The range is computed once at start; a content narrower than the view disables
// the component for the rest of play.
class ScrollViewWithCustomClamping : public Engine::ScrollRect {
 public:
  static constexpr std::string_view typeNamespace = "Rework", typeName = "ScrollViewWithCustomClamping";

  Engine::Vector2 leftEdge() const { return _leftEdge; }
  void set_leftEdge(Engine::Vector2 value) { _leftEdge = value; }
  Engine::Vector2 rightEdge() const { return _rightEdge; }
  void set_rightEdge(Engine::Vector2 value) { _rightEdge = value; }

  float _initialNormalizedPosition = 0;
  float min = 0, max = 0;
  float rectWidth = 0, contentWidth = 0, maxOffset = 0;
  bool scrollingAllowed = true;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Engine::Vector2 _leftEdge{-1042.75f, 0};
  Engine::Vector2 _rightEdge{1042.75f, 0};
};

}  // namespace Rework
