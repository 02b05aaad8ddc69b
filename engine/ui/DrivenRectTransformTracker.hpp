#pragma once
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

// Records which properties of which rects a layout controller drives; the rects show it through
// driver() and drivenProperties() until Clear. Held by value in the controller.
class DrivenRectTransformTracker {
 public:
  struct Entry {
    Handle<Object> driver;
    Handle<RectTransform> rect;
    DrivenTransformProperties properties;
  };

  // Adds the properties to what the driver drives of the rect.
  void Add(Object* driver, RectTransform* rect, DrivenTransformProperties properties);
  // Releases every rect this tracker drives.
  void Clear();
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace Engine
