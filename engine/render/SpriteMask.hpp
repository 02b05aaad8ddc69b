#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Sprite.hpp"

namespace Engine {

// A sprite-shaped mask: renderers whose maskInteraction is VisibleInsideMask draw only inside it,
// VisibleOutsideMask only outside. The mask covers the sprite's pixels whose alpha is above
// alphaCutoff; with a custom range it affects only renderers sorted between the back and front
// layer and order. Its bounds come from the sprite like a sprite renderer's.
class SpriteMask : public Renderer {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "SpriteMask";

  Sprite* sprite() const { return sprite_.get(); }
  void set_sprite(Sprite* sprite) { sprite_ = sprite; }
  float alphaCutoff() const { return alphaCutoff_; }
  void set_alphaCutoff(float cutoff) { alphaCutoff_ = cutoff; }
  bool isCustomRangeActive() const { return isCustomRangeActive_; }
  void set_isCustomRangeActive(bool value) { isCustomRangeActive_ = value; }
  int32_t frontSortingLayerID() const { return frontSortingLayerID_; }
  void set_frontSortingLayerID(int32_t id) { frontSortingLayerID_ = id; }
  int32_t frontSortingOrder() const { return frontSortingOrder_; }
  void set_frontSortingOrder(int32_t order) { frontSortingOrder_ = order; }
  int32_t backSortingLayerID() const { return backSortingLayerID_; }
  void set_backSortingLayerID(int32_t id) { backSortingLayerID_ = id; }
  int32_t backSortingOrder() const { return backSortingOrder_; }
  void set_backSortingOrder(int32_t order) { backSortingOrder_ = order; }

  Bounds bounds() const override;
  void VisitFields(FieldVisitor& v) override;

 private:
  Handle<Sprite> sprite_;
  float alphaCutoff_ = 0.2f;
  bool isCustomRangeActive_ = false;
  int32_t frontSortingLayerID_ = 0;
  int32_t frontSortingOrder_ = 0;
  int32_t backSortingLayerID_ = 0;
  int32_t backSortingOrder_ = 0;
};

}  // namespace Engine
