/*
 * Writes the driver and its properties straight into the rects, and keeps handles to them so that
 * Clear can undo the marks.
 */
#include "engine/ui/DrivenRectTransformTracker.hpp"

namespace Engine {

void DrivenRectTransformTracker::Add(Object* driver, RectTransform* rect, DrivenTransformProperties properties) {
  if (!rect || !rect->alive()) return;
  rect->driver_ = driver;
  // Flags add up over calls, so one axis after the other leaves both set; the driver is the latest
  // caller's.
  rect->driven_ = rect->driven_ | properties;
  entries_.push_back({Handle<Object>(driver), Handle<RectTransform>(rect), properties});
}

void DrivenRectTransformTracker::Clear() {
  for (const Entry& entry : entries_)
    if (RectTransform* rect = entry.rect.get()) {
      rect->driver_ = nullptr;
      rect->driven_ = DrivenTransformProperties::None;
    }
  entries_.clear();
}

}  // namespace Engine
