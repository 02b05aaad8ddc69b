#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

#include "engine/cameras/Camera.hpp"
#include "engine/cameras/CameraClearFlags.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneData.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/drawing/CanvasItems.hpp"
#include "engine/drawing/RenderSnapshot.hpp"
#include "engine/drawing/SnapshotWriter.hpp"
#include "engine/drawing/WorldItems.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Text3D.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasUpdate.hpp"

namespace Engine::Render {

namespace {

struct SortKey {
  int32_t layer;
  int32_t order;
  float depth;
  uint32_t sequence;
};

bool DrawsBefore(const SortKey& a, const SortKey& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.depth != b.depth) return a.depth > b.depth;
  return a.sequence < b.sequence;
}

// Where a sprite mask acts: on every renderer, or on those sorted after its back and up to its front.
bool MaskActsOn(const SpriteMask& mask, const DrawItem& item) {
  if (!mask.isCustomRangeActive()) return true;
  auto after = [&](int32_t layer, int32_t order) {
    return item.sortingLayerID != layer ? item.sortingLayerID > layer : item.sortingOrder > order;
  };
  return after(mask.backSortingLayerID(), mask.backSortingOrder()) &&
         !after(mask.frontSortingLayerID(), mask.frontSortingOrder());
}

// Collects what one camera sees, with the keys that put it in draw order.
class CameraView {
 public:
  CameraView(RenderSnapshot& snapshot, const Camera& camera)
      : projection_(camera), writer_(snapshot, projection_), camera_(camera), cullingMask_(camera.cullingMask()) {}

  void Collect() {
    for (SceneData* scene : World::current().AllScenes())
      for (const auto& root : scene->roots) Walk(*root);
    for (Canvas* canvas : CanvasUpdate::Current().canvases()) AddCanvasIfSeen(*canvas);
    AddMasks();
    Sort();
  }

 private:
  bool Sees(const GameObject& object) const { return (cullingMask_ & (1 << (object.layer() & 31))) != 0; }

  void Walk(const GameObject& object) {
    if (!object.activeInHierarchy()) return;
    if (Sees(object)) {
      renderers_.clear();
      object.GetComponents(renderers_);
      for (Renderer* renderer : renderers_)
        if (renderer->isActiveAndEnabled()) Add(*renderer);
    }
    Transform* transform = object.transform();
    for (int32_t i = 0; i < transform->childCount(); ++i) Walk(*transform->GetChild(i)->gameObject());
  }

  void Add(const Renderer& renderer) {
    bool kept = false;
    if (const auto* mask = dynamic_cast<const SpriteMask*>(&renderer)) {
      masks_.push_back(mask);
      return;
    }
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) {
      kept = AddSprite(writer_, *sprite);
    } else if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer)) {
      const auto* text = mesh->GetComponent<Text3D>();
      kept = text ? AddText3D(writer_, *mesh, *text) : AddMesh(writer_, *mesh);
    } else if (const auto* band = dynamic_cast<const PathRenderer*>(&renderer)) {
      kept = AddBand(writer_, *band);
    }
    if (kept) KeyNewItems(renderer.sortingLayerID(), renderer.sortingOrder(), writer_.snapshot().items.back().depth);
  }

  // Screen-space canvases of this camera sort at their plane, world canvases at their distance.
  void AddCanvasIfSeen(const Canvas& canvas) {
    if (!canvas.isActiveAndEnabled() || !(canvas.isRootCanvas() || canvas.overrideSorting())) return;
    float depth = 0;
    switch (canvas.effectiveMode()) {
      case RenderMode::ScreenSpaceOverlay: return;
      case RenderMode::ScreenSpaceCamera:
        if (canvas.rootCanvas()->worldCamera() != &camera_) return;
        depth = canvas.rootCanvas()->planeDistance();
        break;
      case RenderMode::WorldSpace:
        if (!Sees(*canvas.gameObject())) return;
        depth = projection_.Depth(canvas.transform()->position());
        break;
    }
    AddCanvas(writer_, canvas, canvas.sortingOrder(), depth);
    KeyNewItems(0, canvas.sortingOrder(), depth);
  }

  // The masks draw first (their bits), and each masked item learns which bits are its masks'.
  void AddMasks() {
    std::vector<DrawItem>& items = writer_.snapshot().items;
    for (size_t i = 0; i < masks_.size(); ++i) {
      auto bit = static_cast<uint8_t>(1u << (i % 8));
      for (DrawItem& item : items)
        if (item.maskInteraction != SpriteMaskInteraction::None && MaskActsOn(*masks_[i], item)) item.maskBits |= bit;
      if (AddSpriteMask(writer_, *masks_[i], bit)) KeyNewItems(std::numeric_limits<int32_t>::min(), 0, 0);
    }
  }

  void KeyNewItems(int32_t layer, int32_t order, float depth) {
    while (keys_.size() < writer_.snapshot().items.size())
      keys_.push_back({layer, order, depth, static_cast<uint32_t>(keys_.size())});
  }

  void Sort() {
    std::vector<DrawItem>& items = writer_.snapshot().items;
    std::vector<uint32_t> order(items.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [this](uint32_t a, uint32_t b) { return DrawsBefore(keys_[a], keys_[b]); });
    std::vector<DrawItem> sorted;
    sorted.reserve(items.size());
    for (uint32_t index : order) sorted.push_back(items[index]);
    items = std::move(sorted);
  }

  Projection projection_;
  SnapshotWriter writer_;
  const Camera& camera_;
  int32_t cullingMask_;
  std::vector<Renderer*> renderers_;
  std::vector<const SpriteMask*> masks_;
  std::vector<SortKey> keys_;
};

}  // namespace

RenderSnapshot BuildSnapshot(const Camera& camera) {
  RenderSnapshot snapshot;
  if (const RenderTexture* target = camera.targetTexture()) {
    snapshot.width = target->width();
    snapshot.height = target->height();
  } else {
    snapshot.width = World::current().screenWidth();
    snapshot.height = World::current().screenHeight();
  }
  snapshot.viewport = camera.pixelRect();
  CameraClearFlags flags = camera.clearFlags();
  snapshot.clearColor = flags == CameraClearFlags::Skybox || flags == CameraClearFlags::SolidColor;
  snapshot.background = camera.backgroundColor();
  CameraView(snapshot, camera).Collect();
  return snapshot;
}

RenderSnapshot BuildOverlaySnapshot(int32_t width, int32_t height) {
  RenderSnapshot snapshot;
  snapshot.width = width;
  snapshot.height = height;
  snapshot.viewport = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : CanvasUpdate::Current().canvases())
    if (canvas->isActiveAndEnabled() && (canvas->isRootCanvas() || canvas->overrideSorting()) &&
        canvas->effectiveMode() == RenderMode::ScreenSpaceOverlay)
      canvases.push_back(canvas);
  // Higher orders on top; of two with one order, the older one, which also takes the hits first.
  std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder() != b->sortingOrder() ? a->sortingOrder() < b->sortingOrder()
                                                  : a->instanceId() > b->instanceId();
  });
  Projection identity;
  SnapshotWriter writer(snapshot, identity);
  for (const Canvas* canvas : canvases) AddCanvas(writer, *canvas, canvas->sortingOrder(), 0);
  return snapshot;
}

}  // namespace Engine::Render
