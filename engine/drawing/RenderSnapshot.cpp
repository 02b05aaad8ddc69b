#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "engine/cameras/Camera.hpp"
#include "engine/cameras/CameraClearFlags.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneData.hpp"
#include "engine/core/Spares.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/drawing/CanvasItems.hpp"
#include "engine/drawing/RenderSnapshot.hpp"
#include "engine/drawing/SnapshotWriter.hpp"
#include "engine/drawing/WorldItems.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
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

thread_local bool gatherByWalk = false;

// A view's place of an enabled renderer in the walk: its walk path in the scratch's paths.
struct Placed {
  Renderer* renderer;
  uint32_t first, length;
};

// The lists a view fills while it collects, kept between views so warm ones allocate nothing.
struct ViewScratch {
  std::vector<SceneData*> scenes;
  std::vector<Renderer*> renderers;
  std::vector<Renderer*> onObject;
  std::vector<const SpriteMask*> masks;
  std::vector<SortKey> keys;
  std::vector<Placed> placed;
  std::vector<int32_t> paths;
  std::vector<uint32_t> order;
  std::vector<DrawItem> sorted;

  void clear() {
    scenes.clear();
    renderers.clear();
    onObject.clear();
    masks.clear();
    keys.clear();
    placed.clear();
    paths.clear();
    order.clear();
    sorted.clear();
  }
};

// Each view leases a scratch (a nested view gets another).
Spares<ViewScratch>& ViewScratches() {
  thread_local Spares<ViewScratch> spares;
  return spares;
}

// Collects what one camera sees, with the keys that put it in draw order.
class CameraView {
 public:
  CameraView(RenderSnapshot& snapshot, const Camera& camera)
      : projection_(camera),
        writer_(snapshot, projection_),
        camera_(camera),
        cullingMask_(camera.cullingMask()),
        renderers_(scratch_.items().renderers),
        masks_(scratch_.items().masks),
        keys_(scratch_.items().keys),
        placed_(scratch_.items().placed),
        paths_(scratch_.items().paths) {}

  void Collect() {
    if (!projection_.affine() || gatherByWalk || !GatherEnabledRenderers())
      for (SceneData* scene : Scenes())
        for (const auto& root : scene->roots) Walk(*root);
    for (Canvas* canvas : CanvasUpdate::Current().canvases()) AddCanvasIfSeen(*canvas);
    AddMasks();
    Sort();
  }

 private:
  const std::vector<SceneData*>& Scenes() {
    World::current().AllScenes(scratch_.items().scenes);
    return scratch_.items().scenes;
  }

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

  // What the walk would add, without walking: the enabled renderers whose kept bounds may reach the
  // view, put in the walk's order (scenes, then the hierarchy in pre-order, an object's renderers
  // before its children's). False, with nothing added, when so many may reach it that the walk
  // orders them faster.
  bool GatherEnabledRenderers() {
    constexpr size_t kMostGathered = 64;
    renderers_.clear();
    bool few = true;
    Renderer::ForEachEnabled([&](Renderer* renderer) {
      if (!few || !renderer->isActiveAndEnabled() || !Sees(*renderer->gameObject()) || SurelyUnseen(*renderer)) return;
      if (renderers_.size() == kMostGathered)
        few = false;
      else
        renderers_.push_back(renderer);
    });
    if (!few) return false;
    const std::vector<SceneData*>& scenes = Scenes();
    placed_.clear();
    paths_.clear();
    for (Renderer* renderer : renderers_) {
      auto first = static_cast<uint32_t>(paths_.size());
      if (AppendWalkPath(*renderer, scenes))
        placed_.push_back({renderer, first, static_cast<uint32_t>(paths_.size()) - first});
      else
        paths_.resize(first);
    }
    std::sort(placed_.begin(), placed_.end(), [this](const Placed& a, const Placed& b) {
      return std::lexicographical_compare(paths_.begin() + a.first, paths_.begin() + a.first + a.length,
                                          paths_.begin() + b.first, paths_.begin() + b.first + b.length);
    });
    for (const Placed& p : placed_) Add(*p.renderer);
    return true;
  }

  // Whether Add would keep nothing of the renderer: a sprite without a picture or whose bounds lie
  // beyond the view, or a kind it does not draw. Meshes, bands and masks are always added.
  bool SurelyUnseen(const Renderer& renderer) const {
    if (GameObject::As<SpriteMask>(renderer)) return false;
    if (const auto* sprite = GameObject::As<SpriteRenderer>(renderer)) {
      const Sprite* picture = sprite->sprite();
      if (!picture) return true;
      // Sliced and tiled quads stay inside the bounds unless a border is negative.
      Vector4 border = picture->border();
      if (sprite->drawMode() != SpriteDrawMode::Simple && !(border.x >= 0 && border.y >= 0 && border.z >= 0 && border.w >= 0))
        return false;
      return projection_.BoxBeyondView(sprite->keptBounds());
    }
    if (const auto* mesh = GameObject::As<MeshRenderer>(renderer)) return MeshSurelyUnseen(*mesh);
    return !GameObject::As<PathRenderer>(renderer);
  }

  // A mesh without triangles, or whose vertices (all finite) lie beyond the view; world texts are
  // always added.
  bool MeshSurelyUnseen(const MeshRenderer& renderer) const {
    if (renderer.GetComponent<Text3D>()) return false;
    const auto* filter = renderer.GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh || mesh->triangles().empty() || mesh->vertices().empty()) return true;
    Vector3 min = mesh->vertices().front(), max = min;
    for (const Vector3& v : mesh->vertices()) {
      if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
      min = Vector3(std::min(min.x, v.x), std::min(min.y, v.y), std::min(min.z, v.z));
      max = Vector3(std::max(max.x, v.x), std::max(max.y, v.y), std::max(max.z, v.z));
    }
    const Matrix4x4& matrix = renderer.transform()->localToWorldMatrix();
    Bounds world(matrix.MultiplyPoint3x4(min), Vector3());
    for (int32_t corner = 1; corner < 8; ++corner)
      world.Encapsulate(matrix.MultiplyPoint3x4(
          {(corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z}));
    return projection_.BoxBeyondView(world);
  }

  // The renderer's place in the walk: its scene's index, its root's, each child index down to its
  // object, then its index among the object's renderers (below any child index). False when no
  // scene of the World holds it.
  bool AppendWalkPath(const Renderer& renderer, const std::vector<SceneData*>& scenes) {
    const GameObject& object = *renderer.gameObject();
    std::vector<Renderer*>& onObject = scratch_.items().onObject;
    onObject.clear();
    object.GetComponents(onObject);
    auto own = std::find(onObject.begin(), onObject.end(), &renderer);
    auto first = paths_.size();
    paths_.push_back(std::numeric_limits<int32_t>::min() + static_cast<int32_t>(own - onObject.begin()));
    const Transform* transform = object.transform();
    for (; transform->parent(); transform = transform->parent()) paths_.push_back(transform->GetSiblingIndex());
    const GameObject* root = transform->gameObject();
    bool found = false;
    for (size_t scene = 0; scene < scenes.size() && !found; ++scene) {
      const ObjectList& roots = scenes[scene]->roots;
      for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i].get() == root) {
          paths_.push_back(static_cast<int32_t>(i));
          paths_.push_back(static_cast<int32_t>(scene));
          found = true;
          break;
        }
    }
    std::reverse(paths_.begin() + static_cast<std::ptrdiff_t>(first), paths_.end());
    return found;
  }

  void Add(const Renderer& renderer) {
    bool kept = false;
    if (const auto* mask = GameObject::As<SpriteMask>(renderer)) {
      masks_.push_back(mask);
      return;
    }
    if (const auto* sprite = GameObject::As<SpriteRenderer>(renderer)) {
      kept = AddSprite(writer_, *sprite);
    } else if (const auto* mesh = GameObject::As<MeshRenderer>(renderer)) {
      const auto* text = mesh->GetComponent<Text3D>();
      kept = text ? AddText3D(writer_, *mesh, *text) : AddMesh(writer_, *mesh);
    } else if (const auto* band = GameObject::As<PathRenderer>(renderer)) {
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
    std::vector<uint32_t>& order = scratch_.items().order;
    order.resize(items.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [this](uint32_t a, uint32_t b) { return DrawsBefore(keys_[a], keys_[b]); });
    std::vector<DrawItem>& sorted = scratch_.items().sorted;
    sorted.clear();
    for (uint32_t index : order) sorted.push_back(items[index]);
    items.swap(sorted);
  }

  Spares<ViewScratch>::Lease scratch_{ViewScratches()};
  Projection projection_;
  SnapshotWriter writer_;
  const Camera& camera_;
  int32_t cullingMask_;
  std::vector<Renderer*>& renderers_;
  std::vector<const SpriteMask*>& masks_;
  std::vector<SortKey>& keys_;
  std::vector<Placed>& placed_;
  std::vector<int32_t>& paths_;
};

}  // namespace

RenderSnapshot BuildSnapshot(const Camera& camera) {
  RenderSnapshot snapshot;
  BuildSnapshot(camera, snapshot);
  return snapshot;
}

void BuildSnapshot(const Camera& camera, RenderSnapshot& snapshot) {
  snapshot.items.clear();
  snapshot.vertices.clear();
  snapshot.indices.clear();
  snapshot.glyphs.clear();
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
}

void SetGatherByWalk(bool walk) { gatherByWalk = walk; }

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
