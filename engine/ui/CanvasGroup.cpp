/*
 * Folds the enabled groups on an object and its ancestors into one effect, walking from the object
 * up to the root.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Engine {

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
  Effect effect;
  for (Transform* t = object.transform(); t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!group->isActiveAndEnabled()) continue;
      // Alphas multiply (0.5 under 0.5 gives 0.25), while one false flag is enough to turn the
      // combined flag off.
      effect.alpha *= group->alpha;
      effect.interactable = effect.interactable && group->interactable;
      effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
      stop = stop || group->ignoreParentGroups;
    }
    // Tested after the inner loop, so the other groups on the same object still count.
    if (stop) break;
  }
  return effect;
}

void CanvasGroup::VisitFields(FieldVisitor& v) {
  v("m_Alpha", alpha);
  v("m_Interactable", interactable);
  v("m_BlocksRaycasts", blocksRaycasts);
  v("m_IgnoreParentGroups", ignoreParentGroups);
}

}  // namespace Engine
