/*
 * Walks a tree of rects twice per axis: first the layout elements compute their sizes, then the
 * controllers apply them. The horizontal walks finish before the vertical ones start, so a height
 * may depend on a width already set. Marking only finds a root and queues it, while the forced
 * rebuild runs the four walks at once on the rect it is given, without climbing.
 */
#include "engine/ui/LayoutRebuilder.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasUpdate.hpp"
#include "engine/ui/LayoutUtility.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine::LayoutRebuilder {

namespace {

bool Usable(const RectTransform* rect) { return rect && rect->alive() && rect->gameObject()->activeInHierarchy(); }

std::vector<RectTransform*> RectChildren(RectTransform& rect) {
  std::vector<RectTransform*> children;
  for (int32_t i = 0; i < rect.childCount(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) children.push_back(child);
  return children;
}

void Calculate(RectTransform& rect, bool horizontal) {
  if (!Usable(&rect)) return;
  auto elements = LayoutUtility::Enabled<ILayoutElement>(*rect.gameObject());
  // An object with neither an element nor a group ends the walk, so nothing below it is
  // calculated.
  if (elements.empty() && LayoutUtility::Enabled<ILayoutGroup>(*rect.gameObject()).empty()) return;
  for (RectTransform* child : RectChildren(rect)) Calculate(*child, horizontal);
  for (ILayoutElement* e : elements) horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
}

void Control(RectTransform& rect, bool horizontal) {
  if (!Usable(&rect)) return;
  auto controllers = LayoutUtility::Enabled<ILayoutController>(*rect.gameObject());
  if (controllers.empty()) return;
  auto apply = [horizontal](ILayoutController* c) { horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical(); };
  // Self controllers go first, so that a group on the same object divides a size that is already
  // settled.
  for (ILayoutController* c : controllers)
    if (dynamic_cast<ILayoutSelfController*>(c)) apply(c);
  for (ILayoutController* c : controllers)
    if (!dynamic_cast<ILayoutSelfController*>(c)) apply(c);
  for (RectTransform* child : RectChildren(rect)) Control(*child, horizontal);
}

bool HasGroup(const RectTransform& rect) { return !LayoutUtility::Enabled<ILayoutGroup>(*rect.gameObject()).empty(); }

}  // namespace

void MarkLayoutForRebuild(RectTransform* rect) {
  if (!Usable(rect)) return;
  RectTransform* root = rect;
  // Climbs only through direct parents with an enabled group; a plain parent in between stops it,
  // even if a group sits higher up.
  while (auto* parent = dynamic_cast<RectTransform*>(root->parent())) {
    if (!Usable(parent) || !HasGroup(*parent)) break;
    root = parent;
  }
  // No group holds the rect and it has no controller of its own, so a rebuild would set nothing.
  if (root == rect && LayoutUtility::Enabled<ILayoutController>(*rect->gameObject()).empty()) return;
  CanvasUpdate::Current().QueueLayout(*root);
}

void ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!Usable(rect)) return;
  Calculate(*rect, true);
  Control(*rect, true);
  Calculate(*rect, false);
  Control(*rect, false);
}

}  // namespace Engine::LayoutRebuilder
