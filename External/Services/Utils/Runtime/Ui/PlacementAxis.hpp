#pragma once
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.hpp"
#include "engine/maths/Rect.hpp"
#include "engine/maths/Vector2.hpp"

namespace Quillon::Services::Utils::Ui::detail {

// Addition: the two placement directions of the dynamic layout as one. "Along" is the axis that
// entries fill before wrapping (x when the content grows downwards), "across" the axis the content
// grows on; every quantity of one direction is the other's with the axes swapped.
struct PlacementAxis {
  bool vertical;

  float along(Engine::Vector2 v) const { return vertical ? v.x : v.y; }
  float across(Engine::Vector2 v) const { return vertical ? v.y : v.x; }
  // Whether the entry spans the whole available size along the wrapping axis.
  bool extends(const DynamicLayout::IEntry& entry) const {
    return vertical ? entry.extendHorizontaly() : entry.extendVerticaly();
  }
  float gapAlong(const DynamicLayout& l) const { return vertical ? l.spacingX() : l.spacingY(); }
  float gapAcross(const DynamicLayout& l) const { return vertical ? l.spacingY() : l.spacingX(); }
  float startAlong(const DynamicLayout& l) const { return vertical ? l.paddingLeft() : l.paddingTop(); }
  float startAcross(const DynamicLayout& l) const { return vertical ? l.paddingTop() : l.paddingLeft(); }
  float endAcross(const DynamicLayout& l) const { return vertical ? l.paddingBottom() : l.paddingRight(); }
  Engine::Rect MakeRect(float alongPosition, float acrossPosition, float alongSize, float acrossSize) const {
    return vertical ? Engine::Rect(alongPosition, acrossPosition, alongSize, acrossSize)
                    : Engine::Rect(acrossPosition, alongPosition, acrossSize, alongSize);
  }
};

}  // namespace Quillon::Services::Utils::Ui::detail
