/*
 * Lets a parent layout treat this object as if it were its child: size queries are forwarded to
 * the child's layout element, and the SetLayout calls write that element's preferred sizes to the
 * child's rect. Both paths go through childElement and childRect, which share the caches filled by
 * FindChild. A found element is kept while it lives, so a matching child placed before it later is
 * not noticed until a new search.
 */
#include "External/Services/Utils/Runtime/Ui/LayoutSizePassthrough.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"

using Engine::ILayoutElement;
using Engine::RectTransform;

// Clears all three caches first, so a search without a match leaves none of the previous child
// behind. It is const because the size getters call it; the caches are mutable for that reason.
void LayoutSizePassthrough::FindChild() const {
  childElement_ = nullptr;
  childElementComponent_ = nullptr;
  childRect_ = nullptr;
  Engine::Transform* own = transform();
  // Goes by child order, then by component order, and the first match wins; grandchildren are not
  // searched.
  for (int32_t i = 0; i < own->childCount(); ++i) {
    Engine::Transform* child = own->GetChild(i);
    for (Engine::Component* component : child->gameObject()->GetComponents<Engine::Component>()) {
      auto* element = dynamic_cast<ILayoutElement*>(component);
      if (element == nullptr) continue;
      childElement_ = element;
      // The interface pointer cannot tell whether its object was destroyed, so a handle to the
      // same component is kept beside it.
      childElementComponent_ = component;
      // Null for a child with a plain Transform: its sizes are still reported, but its rect is not
      // driven.
      childRect_ = dynamic_cast<RectTransform*>(child);
      return;
    }
  }
}

float LayoutSizePassthrough::ChildSize(float (ILayoutElement::*size)() const) const {
  ILayoutElement* element = childElement();
  return element == nullptr ? 0 : (element->*size)();
}

ILayoutElement* LayoutSizePassthrough::childElement() const {
  // A destroyed element counts as none, so a raw pointer is never read past its object's life.
  if (childElement_ == nullptr || !childElementComponent_) FindChild();
  // Still null after a failed search, so the next call searches again and finds a child added
  // meanwhile.
  return childElement_;
}

RectTransform* LayoutSizePassthrough::childRect() const {
  if (!childRect_) FindChild();
  return childRect_.get();
}

void LayoutSizePassthrough::CalculateLayoutInputHorizontal() {
  if (ILayoutElement* element = childElement()) element->CalculateLayoutInputHorizontal();
}

void LayoutSizePassthrough::CalculateLayoutInputVertical() {
  if (ILayoutElement* element = childElement()) element->CalculateLayoutInputVertical();
}

float LayoutSizePassthrough::minWidth() const { return ChildSize(&ILayoutElement::minWidth); }

float LayoutSizePassthrough::preferredWidth() const { return ChildSize(&ILayoutElement::preferredWidth); }

float LayoutSizePassthrough::flexibleWidth() const { return ChildSize(&ILayoutElement::flexibleWidth); }

float LayoutSizePassthrough::minHeight() const { return ChildSize(&ILayoutElement::minHeight); }

float LayoutSizePassthrough::preferredHeight() const { return ChildSize(&ILayoutElement::preferredHeight); }

float LayoutSizePassthrough::flexibleHeight() const { return ChildSize(&ILayoutElement::flexibleHeight); }

int32_t LayoutSizePassthrough::layoutPriority() const {
  ILayoutElement* element = childElement();
  return element == nullptr ? 0 : element->layoutPriority();
}

void LayoutSizePassthrough::SetLayoutHorizontal() {
  RectTransform* rect = childRect();
  ILayoutElement* element = childElement();
  if (rect != nullptr && element != nullptr) {
    // Minimum and flexible width and this object's own rect play no part: a preferred width of 120
    // makes the child 120 wide even inside a width of 80.
    rect->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, element->preferredWidth());
  }
}

void LayoutSizePassthrough::SetLayoutVertical() {
  RectTransform* rect = childRect();
  ILayoutElement* element = childElement();
  if (rect != nullptr && element != nullptr) {
    rect->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, element->preferredHeight());
  }
}
