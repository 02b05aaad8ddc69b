/*
 * Limits horizontal scrolling to a range of normalized positions. Start measures the view and its
 * content and turns the two edges into `min` and `max`; Update then lets the base class scroll and
 * pulls the result back into that range. Edges or sizes changed after Start do not alter the
 * range.
 */
#include "External/Services/Utils/Runtime/Ui/ScrollViewWithCustomClamping.hpp"

#include "External/Services/Utils/Runtime/FloatExts.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/Application.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/Format.hpp"

namespace Rework {

void ScrollViewWithCustomClamping::OnEnable() {
  // Once Start has cleared `scrollingAllowed`, enabling the component again in play only logs and
  // skips the base set-up.
  if (!Engine::Application::isPlaying() || scrollingAllowed) {
    ScrollRect::OnEnable();
  } else {
    Log::Debug(name() + " scroll rect disabled.");
  }
}

void ScrollViewWithCustomClamping::Start() {
  ScrollRect::Start();
  if (!Engine::Application::isPlaying()) return;
  set_horizontalNormalizedPosition(_initialNormalizedPosition);
  if (_rightEdge.x < _leftEdge.x) {
    Log::Error(Support::Format("Right edge is to the left of the left edge. {0} < {1}", _rightEdge.x, _leftEdge.x));
    return;
  }
  auto& own = dynamic_cast<Engine::RectTransform&>(*transform());
  rectWidth = own.rect().width() * own.localScale().x;
  float viewportScale = viewport() != nullptr ? viewport()->localScale().x : own.localScale().x;
  contentWidth = content()->rect().width() * content()->localScale().x * viewportScale;
  if (rectWidth > contentWidth) {
    Log::Debug("Screen width > Content width of " + name() + ". Disabling scroll rect of " + name() + ".");
    // The full range 0 to 1 stands for no extra limit.
    min = 0;
    max = 1;
    scrollingAllowed = false;
    set_enabled(false);
    return;
  }
  // Half the view's width leads from an edge to the view's centre, which can move `maxOffset`
  // either way from the content's centre. With a view of 1000 and content of 3000, h is 500 and
  // `maxOffset` 1000; a left edge at -800 puts the centre at -300, so `min` is 700 / 2000 = 0.35.
  float h = rectWidth / 2;
  maxOffset = contentWidth / 2 - h;
  min = FloatExts::InverseLerpUnclamped(h + _leftEdge.x, -maxOffset, maxOffset);
  max = FloatExts::InverseLerpUnclamped(_rightEdge.x - h, -maxOffset, maxOffset);
}

void ScrollViewWithCustomClamping::Update() {
  ScrollRect::Update();
  if (!Engine::Application::isPlaying()) return;
  float position = horizontalNormalizedPosition();
  if (position < min) {
    position = min;
  } else if (position > max) {
    position = max;
  }
  set_horizontalNormalizedPosition(position);
}

void ScrollViewWithCustomClamping::VisitFields(Engine::FieldVisitor& v) {
  ScrollRect::VisitFields(v);
  v("_leftEdge", _leftEdge);
  v("_rightEdge", _rightEdge);
  v("_initialNormalizedPosition", _initialNormalizedPosition);
}

}  // namespace Rework
