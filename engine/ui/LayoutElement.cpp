/*
 * Passes changes of the layout values on as rebuild requests and exposes the fields under their
 * stored names.
 */
#include "engine/ui/LayoutElement.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

void LayoutElement::SetDirty() {
  // Objects without a RectTransform or inactive in the hierarchy request nothing; the new value is
  // still stored.
  if (auto* rect = dynamic_cast<RectTransform*>(transform()); rect && gameObject()->activeInHierarchy())
    LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void LayoutElement::VisitFields(FieldVisitor& v) {
  v("m_IgnoreLayout", ignoreLayout_);
  v("m_MinWidth", minWidth_);
  v("m_MinHeight", minHeight_);
  v("m_PreferredWidth", preferredWidth_);
  v("m_PreferredHeight", preferredHeight_);
  v("m_FlexibleWidth", flexibleWidth_);
  v("m_FlexibleHeight", flexibleHeight_);
  v("m_LayoutPriority", layoutPriority_);
}

}  // namespace Engine
