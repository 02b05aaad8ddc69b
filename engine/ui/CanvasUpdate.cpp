/*
 * Collects the enabled canvases and the pending layout and mesh work of an engine, and works it
 * off in one step. Canvas rects come first, then layouts, then graphics, so each stage starts from
 * what the one before it settled.
 */
#include "engine/ui/CanvasUpdate.hpp"

#include <algorithm>

#include "engine/context/PerEngine.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

namespace {
PerEngine<CanvasUpdate> current;
}  // namespace

CanvasUpdate& CanvasUpdate::Current() { return current.Get(); }

CanvasUpdate::CanvasUpdate() {
  World::current().AddFramePoint(FramePoint::Layout, [this] { Run(); });
}

void CanvasUpdate::Add(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void CanvasUpdate::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

void CanvasUpdate::QueueLayout(RectTransform& root) {
  // The insert fails for an id already queued, so a root marked many times rebuilds once per step.
  if (queuedLayouts_.insert(root.instanceId()).second) layouts_.push_back(&root);
}

void CanvasUpdate::QueueGraphic(Graphic& graphic) {
  if (queuedGraphics_.insert(graphic.instanceId()).second) graphics_.push_back(&graphic);
}

void CanvasUpdate::Run() {
  {
    auto canvases = canvasSnapshots_.Take();
    // Walks a copy, since a canvas enabled or disabled during an update changes canvases_.
    canvases.items().assign(canvases_.begin(), canvases_.end());
    for (Canvas* canvas : canvases.items())
      if (canvas->alive()) canvas->UpdateRect();
  }
  // Rebuilds may queue more work; it waits for the next step.
  auto layouts = layoutSpares_.Take();
  layouts.items().swap(layouts_);
  // Cleared before the rebuilds run, so that a root can queue itself again while it is being
  // rebuilt.
  queuedLayouts_.clear();
  for (const auto& root : layouts.items())
    if (RectTransform* rect = root.get()) LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  auto graphics = graphicSpares_.Take();
  // Taken only now, so graphics queued during the layout pass above are still rebuilt in this
  // step.
  graphics.items().swap(graphics_);
  queuedGraphics_.clear();
  for (const auto& graphic : graphics.items())
    if (Graphic* g = graphic.get()) g->Rebuild();
}

}  // namespace Engine
