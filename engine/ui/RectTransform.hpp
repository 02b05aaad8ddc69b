#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Transform.hpp"
#include "engine/maths/Rect.hpp"
#include "engine/maths/Vector2.hpp"

namespace Engine {

class Object;

enum class RectAxis : int32_t { Horizontal = 0, Vertical = 1 };
enum class RectEdge : int32_t { Left, Right, Top, Bottom };

// Which properties of a RectTransform a layout controller drives (DrivenRectTransformTracker).
enum class DrivenTransformProperties : uint32_t {
  None = 0,
  AnchoredPositionX = 1 << 1,
  AnchoredPositionY = 1 << 2,
  AnchorMinX = 1 << 3,
  AnchorMinY = 1 << 4,
  AnchorMaxX = 1 << 5,
  AnchorMaxY = 1 << 6,
  SizeDeltaX = 1 << 7,
  SizeDeltaY = 1 << 8,
  PivotX = 1 << 9,
  PivotY = 1 << 10,
  AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
  SizeDelta = SizeDeltaX | SizeDeltaY,
  Anchors = AnchorMinX | AnchorMinY | AnchorMaxX | AnchorMaxY,
  Pivot = PivotX | PivotY,
};
constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
  return static_cast<DrivenTransformProperties>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// A Transform placed in its parent's rectangle. With P the parent's rect in the parent's local space
// (zero when the parent has no rect): the anchor point A = P.min + P.size ⊙ lerp(anchorMin, anchorMax,
// pivot); the local position's xy = A + anchoredPosition (z = anchoredPosition3D's z); the size =
// P.size ⊙ (anchorMax − anchorMin) + sizeDelta; rect = (−size ⊙ pivot, size). Writing the local
// position rewrites anchoredPosition. A change of the size sends OnRectTransformDimensionsChange at
// once to the object's active behaviours, then the children follow (their own notices when their size
// changed with it).
class RectTransform : public Transform {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "RectTransform";

  Vector2 anchorMin() const { return anchorMin_; }
  void set_anchorMin(Vector2 value);
  Vector2 anchorMax() const { return anchorMax_; }
  void set_anchorMax(Vector2 value);
  Vector2 pivot() const { return pivot_; }
  void set_pivot(Vector2 value);
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void set_anchoredPosition(Vector2 value);
  Vector3 anchoredPosition3D() const;
  void set_anchoredPosition3D(Vector3 value);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void set_sizeDelta(Vector2 value);
  // anchoredPosition − sizeDelta ⊙ pivot; writing it moves the lower-left edge only.
  Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
  void set_offsetMin(Vector2 value);
  // anchoredPosition + sizeDelta ⊙ (1 − pivot); writing it moves the upper-right edge only.
  Vector2 offsetMax() const { return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one - pivot_); }
  void set_offsetMax(Vector2 value);
  Rect rect() const;

  // Changes sizeDelta only, so that the size along the axis becomes `size`.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // Anchors to the parent's edge, `inset` away from it, with the size along that axis.
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  // Re-derives the pose from the parent's rect now (after the parent's rect changed by other means).
  void ForceUpdateRectTransforms() { Apply(); }

  // The driver of the properties (DrivenRectTransformTracker); null when nothing drives this rect.
  Object* driver() const { return driver_; }
  DrivenTransformProperties drivenProperties() const { return driven_; }

  // Stored fields; a read takes effect at once (the pose is re-derived at the end).
  void VisitFields(FieldVisitor& v) override;

 protected:
  void OnLocalPoseChanged() override;

 private:
  friend class DrivenRectTransformTracker;

  Rect ParentRect() const;
  Vector2 SizeIn(const Rect& parent) const;
  Vector2 AnchorPoint(const Rect& parent) const;
  // Places the transform from its data and the parent's rect; notices and children follow a change.
  void Apply();
  void SendDimensionsChanged();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  Vector2 lastSize_{100, 100};
  Vector2 lastPivot_{0.5f, 0.5f};
  Object* driver_ = nullptr;
  DrivenTransformProperties driven_ = DrivenTransformProperties::None;
  bool applying_ = false;
};

}  // namespace Engine
