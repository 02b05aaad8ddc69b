#pragma once
#include <functional>
#include <vector>

#include "engine/ui/ILayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

// What the enabled layout elements on a rect's object say about it, per axis (0 horizontal, 1
// vertical): for each property the highest priority with a say (a value ≥ 0) wins, the largest value
// among equals. Min and flexible default to 0; preferred is at least min.
namespace LayoutUtility {

struct Sizes {
  float min = 0, preferred = 0, flexible = 0;
};
// The three at once (one pass over the object's elements).
Sizes GetSizes(const RectTransform& rect, int32_t axis);
float GetMinSize(const RectTransform& rect, int32_t axis);
float GetPreferredSize(const RectTransform& rect, int32_t axis);
float GetFlexibleSize(const RectTransform& rect, int32_t axis);
float GetLayoutProperty(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& property,
                        float defaultValue);
// The enabled components of the object that implement the interface, in component order.
template <class I>
std::vector<I*> Enabled(const GameObject& object);
// Whether the object's layout elements ask to be left out of their parent's layout.
bool IgnoresLayout(const GameObject& object);

}  // namespace LayoutUtility
}  // namespace Engine
