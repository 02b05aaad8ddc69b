#include "engine/drawing/Drawing.hpp"

#include <cstdio>
#include <memory>
#include <vector>

#include "engine/cameras/Camera.hpp"
#include "engine/console/Console.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/World.hpp"
#include "engine/drawing/Rasteriser.hpp"
#include "engine/drawing/RenderSnapshot.hpp"
#include "engine/files/Files.hpp"
#include "engine/images/Images.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/threads/ThreadPool.hpp"

namespace Engine::Drawing {

namespace {

constexpr size_t kMaxShotName = 64;

struct Shots {
  std::string folder;
  int32_t written = 0;
};

PerEngine<Shots> shots;

// Render textures the snapshot samples draw what they owe first, so it reads them as they are now.
// True when it samples one.
bool DrawSampledTargets(const Render::RenderSnapshot& snapshot) {
  bool samples = false;
  for (const Render::DrawItem& item : snapshot.items)
    if (const auto* sampled = dynamic_cast<const RenderTexture*>(item.texture)) {
      sampled->DrawOwedPicture();
      samples = true;
    }
  return samples;
}

// Rasterises on the World's pool; without a World (one going away) the calling thread draws alone:
// the same bytes. The render textures the snapshot samples have drawn what they owe.
void RasteriseDrawn(const Render::RenderSnapshot& snapshot, std::span<Color32> pixels) {
  World* world = World::currentOrNull();
  ThreadPool* pool = world ? &world->threadPool() : nullptr;
  Render::Rasterise(snapshot, pixels, pool, pool ? pool->minThreads() : 1);
}

void Draw(const Render::RenderSnapshot& snapshot, std::span<Color32> pixels) {
  DrawSampledTargets(snapshot);
  RasteriseDrawn(snapshot, pixels);
}

// A camera's view kept at the end of a frame, drawn when its target's pixels are first used.
class OwedView final : public OwedPicture {
 public:
  Render::RenderSnapshot snapshot;
  void DrawInto(std::span<Color32> pixels) override { Draw(snapshot, pixels); }
};

// Views whose storage waits to be reused, so warm frames allocate nothing.
thread_local std::vector<std::unique_ptr<OwedView>> spareViews;

std::unique_ptr<OwedView> TakeSpareView() {
  if (spareViews.empty()) return std::make_unique<OwedView>();
  std::unique_ptr<OwedView> view = std::move(spareViews.back());
  spareViews.pop_back();
  return view;
}

void KeepSpare(std::unique_ptr<OwedPicture> picture) {
  if (auto* view = dynamic_cast<OwedView*>(picture.get())) {
    picture.release();
    spareViews.emplace_back(view);
  }
}

std::string ShotFileName(std::string_view name, int32_t number) {
  std::string clean;
  for (char c : name.substr(0, kMaxShotName)) {
    bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    clean += kept ? c : '_';
  }
  if (clean.empty()) clean = "shot";
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%04d-", number);
  return prefix + clean + ".png";
}

}  // namespace

void RenderToTarget(Camera& camera) { RenderToTarget(camera, false); }

void RenderToTarget(Camera& camera, bool atFrameEnd) {
  RenderTexture* target = camera.targetTexture();
  if (!target) return;
  if (!target->IsCreated() ||
      target->pixelCount() != static_cast<size_t>(target->width()) * static_cast<size_t>(target->height()))
    target->Create();
  std::unique_ptr<OwedView> view = TakeSpareView();
  Render::BuildSnapshot(camera, view->snapshot);
  // Owed only when it depends on nothing a later change could alter behind it: it overwrites every
  // pixel (so the picture before it need never be drawn) and samples no render texture (whose
  // pixels may change before it is drawn).
  const bool samplesTargets = DrawSampledTargets(view->snapshot);
  if (atFrameEnd && !samplesTargets && Render::CoversTarget(view->snapshot)) {
    KeepSpare(target->TakeOwedPicture());
    target->Owe(std::move(view));
    return;
  }
  RasteriseDrawn(view->snapshot, target->pixelBuffer());
  spareViews.push_back(std::move(view));
}

Images::ImageData CaptureScreen() {
  World& world = World::current();
  int32_t width = world.screenWidth(), height = world.screenHeight();
  std::vector<Color32> screen(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(0, 0, 0, 255));
  for (Camera* camera : Camera::allCameras()) {
    if (camera->targetTexture()) continue;
    Render::RenderSnapshot snapshot = Render::BuildSnapshot(*camera);
    snapshot.background.a = 1;
    Draw(snapshot, screen);
  }
  Draw(Render::BuildOverlaySnapshot(width, height), screen);
  Images::ImageData image{width, height, {}};
  image.rgba.resize(screen.size() * 4);
  uint8_t* out = image.rgba.data();
  for (int32_t y = height - 1; y >= 0; --y)
    for (int32_t x = 0; x < width; ++x, out += 4) {
      const Color32& p = screen[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      out[0] = p.r;
      out[1] = p.g;
      out[2] = p.b;
      out[3] = 255;
    }
  return image;
}

void SetShotFolder(std::string folder) { shots->folder = std::move(folder); }

const std::string& shotFolder() { return shots->folder; }

std::string WriteShot(std::string_view name) {
  Shots& state = shots.Get();
  if (state.folder.empty()) {
    Console::Error("No shot folder is set; the shot \"" + std::string(name) + "\" is not written.", "Drawing");
    return {};
  }
  std::string path = state.folder + Files::separator + ShotFileName(name, ++state.written);
  std::vector<uint8_t> png = Images::EncodePng(CaptureScreen());
  if (png.empty() || !Files::CreateDirectory(state.folder) || !Files::WriteAllBytes(path, png)) {
    Console::Error("The shot " + path + " cannot be written.", "Drawing");
    return {};
  }
  return path;
}

}  // namespace Engine::Drawing
