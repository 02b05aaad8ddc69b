#pragma once
#include <cstdint>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

namespace Engine {

class Camera;
class RectTransform;

enum class RenderMode : int32_t { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a tree of UI graphics. A root overlay canvas covers the screen: its rect is the screen
// ÷ scaleFactor, placed and scaled so that one world unit is one screen pixel. A root camera canvas
// exactly covers its camera's view at planeDistance (overlay without a camera). A world canvas keeps
// the rect it is given. Adding a canvas gives the object a RectTransform. Nested canvases follow
// their parent's rect; overrideSorting gives them their own sortingOrder.
class Canvas : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Canvas";

  RenderMode renderMode() const { return renderMode_; }
  void set_renderMode(RenderMode mode);
  Camera* worldCamera() const { return worldCamera_.get(); }
  void set_worldCamera(Camera* camera);
  float planeDistance() const { return planeDistance_; }
  void set_planeDistance(float distance);
  int32_t sortingOrder() const;
  void set_sortingOrder(int32_t order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void set_overrideSorting(bool value) { overrideSorting_ = value; }
  // The CanvasScaler's (or the set) factor for a root canvas; a nested canvas reads its root's.
  float scaleFactor() const;
  void set_scaleFactor(float factor);
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void set_referencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
  bool pixelPerfect() const { return pixelPerfect_; }
  void set_pixelPerfect(bool value) { pixelPerfect_ = value; }

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The camera the canvas is seen through: none for overlay (and camera mode without a camera).
  Camera* eventCamera() const;
  // The effective mode: camera mode without a camera acts as overlay.
  RenderMode effectiveMode() const;
  RectTransform* rectTransform() const;

  // Sets a root canvas's rect from the screen or its camera (the end-of-frame step does this).
  void UpdateRect();
  // Runs the UI's end-of-frame step now.
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& v) override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> worldCamera_;
  float planeDistance_ = 100;
  int32_t sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1;
  float referencePixelsPerUnit_ = 100;
  bool pixelPerfect_ = false;
};

}  // namespace Engine
