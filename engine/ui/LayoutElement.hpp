/*
 * Holds layout sizes that are set by hand and returns them through the layout interfaces. Every
 * setter goes through Set, which stores a changed value and then asks for a layout rebuild.
 * Enabling and disabling the component ask for one as well, because either can change which sizes
 * count.
 */
#pragma once
#include <cstdint>

#include "engine/core/Behaviour.hpp"
#include "engine/ui/ILayoutElement.hpp"

namespace Engine {

// Overrides the sizes layout reads for its object (−1: no say), with priority 1 over the graphics'
// own reports; ignoreLayout leaves the object out of its parent group.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "LayoutElement";

  bool ignoreLayout() const override { return ignoreLayout_; }
  void set_ignoreLayout(bool value) { Set(ignoreLayout_, value); }
  float minWidth() const override { return minWidth_; }
  void set_minWidth(float value) { Set(minWidth_, value); }
  float minHeight() const override { return minHeight_; }
  void set_minHeight(float value) { Set(minHeight_, value); }
  float preferredWidth() const override { return preferredWidth_; }
  void set_preferredWidth(float value) { Set(preferredWidth_, value); }
  float preferredHeight() const override { return preferredHeight_; }
  void set_preferredHeight(float value) { Set(preferredHeight_, value); }
  float flexibleWidth() const override { return flexibleWidth_; }
  void set_flexibleWidth(float value) { Set(flexibleWidth_, value); }
  float flexibleHeight() const override { return flexibleHeight_; }
  void set_flexibleHeight(float value) { Set(flexibleHeight_, value); }
  int32_t layoutPriority() const override { return layoutPriority_; }
  void set_layoutPriority(int32_t value) { Set(layoutPriority_, value); }

  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void VisitFields(FieldVisitor& v) override;

 private:
  // Assigning the value already held returns early, so code that sets the same size repeatedly
  // causes no rebuilds. A new setter should use this too, or its change will not reach layout.
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }
  void SetDirty();

  bool ignoreLayout_ = false;
  // A fresh element has no say on any size until a setter or loaded data gives one.
  float minWidth_ = -1, minHeight_ = -1;
  float preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
  int32_t layoutPriority_ = 1;
};

}  // namespace Engine
