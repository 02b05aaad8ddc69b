/*
 * Finds an object's enabled components that implement a layout interface, and merges what its
 * layout elements report into one value per property. Both merges go through the elements once and
 * remember the highest priority that has spoken so far. The single-size getters run the merge of
 * all three sizes and pick one field.
 */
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
// The template's body is in this source file, so other files can link only against the interfaces
// instantiated here; a new interface needs its own line.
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
    // A negative value is dropped before its priority counts, so an element with priority 5 and
    // value −1 does not hide one with priority 0 and value 20.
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

Sizes GetSizes(const RectTransform& rect, int32_t axis) {
  // Per property: the value with the highest priority among those with a say, the largest among equals.
  float values[3] = {0, 0, 0};
  // Each property keeps its own priority, so min and preferred may come from different elements.
  // With min 10, preferred 50 at priority 0 and min 30, preferred −1 at priority 1, the result is
  // min 30, preferred 50.
  int32_t priorities[3] = {INT32_MIN, INT32_MIN, INT32_MIN};
  for (ILayoutElement* e : Enabled<ILayoutElement>(*rect.gameObject())) {
    float said[3] = {axis == 0 ? e->minWidth() : e->minHeight(), axis == 0 ? e->preferredWidth() : e->preferredHeight(),
                     axis == 0 ? e->flexibleWidth() : e->flexibleHeight()};
    int32_t p = e->layoutPriority();
    for (int i = 0; i < 3; ++i) {
      if (said[i] < 0) continue;
      if (p > priorities[i]) {
        priorities[i] = p;
        values[i] = said[i];
      } else if (p == priorities[i]) {
        values[i] = std::max(values[i], said[i]);
      }
    }
  }
  // Raised here, after the merge, because the two may come from different elements: min 80 with
  // preferred 50 returns preferred 80.
  return {values[0], std::max(values[0], values[1]), values[2]};
}

float GetMinSize(const RectTransform& rect, int32_t axis) { return GetSizes(rect, axis).min; }
float GetPreferredSize(const RectTransform& rect, int32_t axis) { return GetSizes(rect, axis).preferred; }
float GetFlexibleSize(const RectTransform& rect, int32_t axis) { return GetSizes(rect, axis).flexible; }

// One enabled ignorer that says yes is enough; the others cannot overrule it.
bool IgnoresLayout(const GameObject& object) {
  for (ILayoutIgnorer* ignorer : Enabled<ILayoutIgnorer>(object))
    if (ignorer->ignoreLayout()) return true;
  return false;
}

}  // namespace Engine::LayoutUtility
