#include "engine/ui/LayoutUtility.hpp"

#include <algorithm>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace Engine::LayoutUtility {

template <class I>
std::vector<I*> Enabled(const GameObject& object) {
  std::vector<I*> found;
  for (Behaviour* b : object.GetComponents<Behaviour>())
    if (auto* i = dynamic_cast<I*>(b); i && b->isActiveAndEnabled()) found.push_back(i);
  return found;
}
template std::vector<ILayoutElement*> Enabled<ILayoutElement>(const GameObject&);
template std::vector<ILayoutController*> Enabled<ILayoutController>(const GameObject&);
template std::vector<ILayoutGroup*> Enabled<ILayoutGroup>(const GameObject&);
template std::vector<ILayoutSelfController*> Enabled<ILayoutSelfController>(const GameObject&);
template std::vector<ILayoutIgnorer*> Enabled<ILayoutIgnorer>(const GameObject&);

float GetLayoutProperty(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& property,
                        float defaultValue) {
  float value = defaultValue;
  int32_t priority = INT32_MIN;
  for (ILayoutElement* element : Enabled<ILayoutElement>(*rect.gameObject())) {
    float v = property(*element);
    if (v < 0) continue;
    int32_t p = element->layoutPriority();
    if (p > priority) {
      priority = p;
      value = v;
    } else if (p == priority) {
      value = std::max(value, v);
    }
  }
  return value;
}

float GetMinSize(const RectTransform& rect, int32_t axis) {
  return GetLayoutProperty(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); }, 0);
}

float GetPreferredSize(const RectTransform& rect, int32_t axis) {
  float preferred = GetLayoutProperty(
      rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); }, 0);
  return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, int32_t axis) {
  return GetLayoutProperty(
      rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); }, 0);
}

bool IgnoresLayout(const GameObject& object) {
  for (ILayoutIgnorer* ignorer : Enabled<ILayoutIgnorer>(object))
    if (ignorer->ignoreLayout()) return true;
  return false;
}

}  // namespace Engine::LayoutUtility
