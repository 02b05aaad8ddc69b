#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/ILayoutElement.hpp"

namespace Engine {
class RectTransform;
}  // namespace Engine

// Reports the sizes of the first direct child that carries a layout element, and sizes that child's
// rect to its preferred width and height. Without such a child every size is 0 and nothing is driven.
class LayoutSizePassthrough : public Engine::Behaviour, public Engine::ILayoutElement, public Engine::ILayoutController {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "LayoutSizePassthrough";

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  float minWidth() const override;
  float preferredWidth() const override;
  float flexibleWidth() const override;
  float minHeight() const override;
  float preferredHeight() const override;
  float flexibleHeight() const override;
  int32_t layoutPriority() const override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  // The cached child element, searched for when the cache holds none.
  Engine::ILayoutElement* childElement() const;
  // The cached child rect, searched for (refreshing both caches) when it is no live object.
  Engine::RectTransform* childRect() const;
  void FindChild() const;
  // The child element's size of that kind, 0 without a child element.
  float ChildSize(float (Engine::ILayoutElement::*size)() const) const;

  mutable Engine::ILayoutElement* childElement_ = nullptr;
  mutable Engine::Handle<Engine::Component> childElementComponent_;
  mutable Engine::Handle<Engine::RectTransform> childRect_;
};
