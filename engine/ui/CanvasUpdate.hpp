#pragma once
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Spares.hpp"

namespace Engine {

class Canvas;
class Graphic;
class RectTransform;

// The UI's end-of-frame step of the current World (frame point Layout, before the OnGUI pass):
// canvases take their rects from the screen and their cameras, queued layout roots rebuild, then
// graphics whose mesh is dirty repopulate it. Made on first use. Main thread only.
class CanvasUpdate {
 public:
  static CanvasUpdate& Current();
  CanvasUpdate();

  // Enabled canvases in enable order.
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  // Queues the layout root (no duplicates) for this frame's step.
  void QueueLayout(RectTransform& root);
  void QueueGraphic(Graphic& graphic);
  // Runs the step now (also Canvas::ForceUpdateCanvases).
  void Run();

 private:
  std::vector<Canvas*> canvases_;
  std::vector<Handle<RectTransform>> layouts_;
  std::vector<Handle<Graphic>> graphics_;
  // Instance ids of what is queued, for the no-duplicates rule.
  std::unordered_set<int32_t> queuedLayouts_, queuedGraphics_;
  // What a step walks; the queues swap with spares so that both keep their room.
  SpareVectors<Canvas*> canvasSnapshots_;
  SpareVectors<Handle<RectTransform>> layoutSpares_;
  SpareVectors<Handle<Graphic>> graphicSpares_;
};

}  // namespace Engine
