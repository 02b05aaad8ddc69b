// Drawing a furnished floor: a 1280 × 720 screen of about 400 sprites over a backdrop and a dock of
// buttons, drawn by the engine's rasteriser on one and on four pool threads, its snapshot built, and
// the same snapshot drawn by SDL2's software renderer (SDL_RenderGeometry on a surface) for the
// comparison the README reports: time, pixels beyond 2/255 of the engine's picture, repeatability.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/drawing/Rasteriser.hpp"
#include "engine/drawing/RenderSnapshot.hpp"
#include "engine/files/Files.hpp"
#include "engine/images/Images.hpp"
#include "engine/registration/RegisterEngineComponents.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/threads/ThreadPool.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace {

using namespace Engine;

// The screen size shared by the floor's world, the overlay snapshot and KeepPicture(), which
// indexes its pixels by these numbers; a picture of any other size must not be passed to it.
constexpr int32_t kWidth = 1280, kHeight = 720;

// A flat picture of one kind: its colour, a dark outline and clear corners.
Texture2D* KindPicture(Color32 color, int32_t size) {
  Texture2D* texture = Texture2D::New(size, size);
  std::vector<Color32> texels;
  float r = static_cast<float>(size) / 2;
  for (int32_t y = 0; y < size; ++y)
    for (int32_t x = 0; x < size; ++x) {
      // Distances are taken from texel centres, hence the 0.5. For size 32, r is 16: the corner
      // texel has d2 = 480.5, beyond 256, and stays clear; texel (1, 15) has 210.5, between 196
      // and 256, and falls in the two-texel outline.
      float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r, d2 = dx * dx + dy * dy;
      // The outline is opaque even around a translucent fill: the dock panel's (250, 250, 250,
      // 230) gets an edge of (83, 83, 83, 255).
      Color32 outline(color.r / 3, color.g / 3, color.b / 3, 255);
      texels.push_back(d2 > r * r ? Color32(0, 0, 0, 0) : d2 > (r - 2) * (r - 2) ? outline : color);
    }
  texture->SetPixels32(texels);
  texture->Apply();
  return texture;
}

// Gives both anchors the same point, so that the size is the rect's own and does not stretch with
// the parent; the offset is then measured from that point.
RectTransform* UiRect(Transform* parent, Vector2 anchor, Vector2 size, Vector2 offset) {
  GameObject* object = GameObject::Create("Ui", parent);
  auto* rect = object->AddComponent<RectTransform>();
  rect->set_anchorMin(anchor);
  rect->set_anchorMax(anchor);
  rect->set_sizeDelta(size);
  rect->set_anchoredPosition(offset);
  return rect;
}

// A camera at (0, 0, -10) seeing 2 × orthographicSize units high, clearing to its colour.
Camera* OrthographicCamera(float orthographicSize) {
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->transform()->set_position({0, 0, -10});
  camera->set_orthographic(true);
  camera->set_orthographicSize(orthographicSize);
  camera->set_clearFlags(CameraClearFlags::SolidColor);
  return camera;
}

// The floor: a backdrop, 400 props of eight kinds from 24 to 120 pixels, and a dock of eight buttons
// with a caption.
struct Floor {
  std::unique_ptr<World> world;
  Camera* camera = nullptr;

  explicit Floor(int32_t poolThreads) {
    WorldConfig config;
    config.screenWidth = kWidth;
    config.screenHeight = kHeight;
    config.threadPoolSize = poolThreads;
    // GameObject::Create() takes no world, so the world has to exist before the first object is
    // made, and the component types are registered before the first AddComponent().
    world = World::Create(config);
    RegisterEngineComponents(*world);
    // A half height of 3.6 units makes 7.2 units over 720 pixels, which is 100 pixels a unit and
    // 12.8 units across. The positions and sizes below are worked out from this scale.
    camera = OrthographicCamera(3.6f);

    Texture2D* backdrop = KindPicture({200, 190, 170, 255}, 64);
    auto* wall = GameObject::Create("Backdrop")->AddComponent<SpriteRenderer>();
    // Only the middle 32 × 32 texels are used. Their corners lie about 22.6 texels from the
    // centre, inside the outline that starts at 30, so the backdrop is one flat colour. At 2.5
    // texels a unit it is 12.8 units square, enough to cover the whole view.
    wall->set_sprite(Sprite::Create(backdrop, Rect(16, 16, 32, 32), {0.5f, 0.5f}, 2.5f));
    wall->set_sortingOrder(-100);
    const Color32 kinds[] = {{230, 80, 60, 255},  {60, 160, 220, 255}, {250, 200, 40, 255},  {90, 190, 90, 255},
                             {180, 90, 200, 255}, {240, 140, 40, 255}, {120, 120, 120, 255}, {40, 200, 190, 255}};
    std::vector<Sprite*> props;
    // Props share eight sprites, each 32 texels at 40 a unit: 0.8 units, or 80 pixels at scale 1.
    for (size_t i = 0; i < 8; ++i)
      props.push_back(Sprite::Create(KindPicture(kinds[i], 32), Rect(0, 0, 32, 32), {0.5f, 0.5f}, 40));
    uint32_t seed = 12345;
    // A fixed seed and wrapping unsigned arithmetic give the same floor in every run, so timings
    // and pictures can be compared. The low eight bits are dropped because they repeat with short
    // periods in a generator of this form.
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int32_t i = 0; i < 400; ++i) {
      auto* prop = GameObject::Create("Prop")->AddComponent<SpriteRenderer>();
      prop->set_sprite(props[static_cast<size_t>(i) % props.size()]);
      // The random part runs from 0 to 999 / 833, so the scale goes from 0.3 to just under 1.5,
      // applied to a sprite 80 pixels wide.
      float scale = 0.3f + static_cast<float>(next() % 1000) / 833.0f;  // 24 to 120 pixels
      // Centres fall between -6.4 and 6.39 across and between -2.6 and 3.59 up; the view's bottom
      // is at -3.6, which leaves the lowest 100 pixels free of centres. Braces evaluate their
      // elements left to right, so x takes its number before y. Another call to next() anywhere in
      // this loop would move every later prop.
      prop->transform()->set_position(
          {static_cast<float>(next() % 1280) / 100.0f - 6.4f, static_cast<float>(next() % 620) / 100.0f - 2.6f, 0});
      prop->transform()->set_localScale({scale, scale, 1});
      // Ten orders for 400 props mean that many overlapping props share one, so the picture also
      // depends on how the engine breaks ties.
      prop->set_sortingOrder(static_cast<int32_t>(next() % 10));
    }

    Canvas* canvas = GameObject::Create("Dock")->AddComponent<Canvas>();
    // The border of 8 texels on each side is what the Sliced type below works with: the corners
    // keep their size while the middle stretches over the 1000 × 110 bar.
    Sprite* panel =
        Sprite::Create(KindPicture({250, 250, 250, 230}, 32), Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100, {8, 8, 8, 8});
    auto* bar = UiRect(canvas->transform(), {0.5f, 0}, {1000, 110}, {0, 60})->gameObject()->AddComponent<Image>();
    bar->set_sprite(panel);
    bar->set_type(Image::Type::Sliced);
    for (int32_t i = 0; i < 8; ++i) {
      // Centres run from -402 to 403 in steps of 115, so the row is centred on the bar to within a
      // pixel, with 25 pixels between buttons 90 wide.
      auto* button = UiRect(bar->transform(), {0.5f, 0.5f}, {90, 90}, {static_cast<float>(i) * 115 - 402, 0})
                         ->gameObject()
                         ->AddComponent<Image>();
      button->set_sprite(props[static_cast<size_t>(i)]);
    }
    auto* caption = UiRect(canvas->transform(), {0.5f, 1}, {600, 40}, {0, -40})->gameObject()->AddComponent<Text>();
    caption->set_text("Floor 2: fashion and sport");
    caption->set_fontSize(28);
    // The only frame this world runs. Nothing steps it afterwards, so every later Snapshot()
    // describes the same scene.
    world->Step(0.02f);
  }

  // Builds the camera's and the overlay's snapshots and joins them on every call, so the drawing
  // benchmarks need to hand over only one list.
  Render::RenderSnapshot Snapshot() const {
    Render::RenderSnapshot snapshot = Render::BuildSnapshot(*camera);
    Render::RenderSnapshot overlay = Render::BuildOverlaySnapshot(kWidth, kHeight);
    // One list: the overlay's items after the camera's, their indices moved past the camera's vertices.
    auto vertexBase = static_cast<uint32_t>(snapshot.vertices.size()),
         indexBase = static_cast<uint32_t>(snapshot.indices.size());
    auto glyphBase = static_cast<uint32_t>(snapshot.glyphs.size());
    for (Render::DrawItem item : overlay.items) {
      item.firstIndex += indexBase;
      item.firstGlyph += glyphBase;
      snapshot.items.push_back(item);
    }
    // Indices count from the start of the whole vertex list, not from their item, so each one is
    // shifted as well as the items' firstIndex.
    for (uint32_t index : overlay.indices) snapshot.indices.push_back(index + vertexBase);
    snapshot.vertices.insert(snapshot.vertices.end(), overlay.vertices.begin(), overlay.vertices.end());
    snapshot.glyphs.insert(snapshot.glyphs.end(), overlay.glyphs.begin(), overlay.glyphs.end());
    // Made opaque whatever alpha the camera's colour has, since the comparison with SDL covers the
    // alpha channel too.
    snapshot.background.a = 1;
    return snapshot;
  }
};

// Draws into a new buffer, so that two results can be compared whole. A null pool with degree 1
// gives the single-threaded reference picture.
std::vector<Color32> DrawOwn(const Render::RenderSnapshot& snapshot, ThreadPool* pool, int32_t degree) {
  std::vector<Color32> pixels(static_cast<size_t>(snapshot.width) * static_cast<size_t>(snapshot.height));
  Render::Rasterise(snapshot, pixels, pool, degree);
  return pixels;
}

// The snapshot through SDL's software renderer: textures uploaded once, then one SDL_RenderGeometry
// per item. SDL has no stencil, so masks are not applied, and its texts would need glyph textures of
// their own, so text items are left out.
class SdlDrawing {
 public:
  // Keeps a reference to the snapshot, not a copy, so the snapshot must outlive this object and
  // stay unchanged. All uploads happen here, which keeps them out of the time of Draw().
  explicit SdlDrawing(const Render::RenderSnapshot& snapshot) : snapshot_(snapshot) {
    // On a little-endian machine this format lies in memory as the bytes r, g, b, a, which lets
    // Pixels() read the surface as Color32 and Upload() pass its texels unconverted.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, snapshot.width, snapshot.height, 32, SDL_PIXELFORMAT_ABGR8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    for (const Render::DrawItem& item : snapshot.items)
      if (item.texture && !textures_.contains(item.texture)) textures_[item.texture] = Upload(*item.texture);
  }
  ~SdlDrawing() {
    // Textures go first, since destroying the renderer frees those it still has, and the surface
    // last, since the renderer draws into it.
    for (auto& [texture, sdl] : textures_) SDL_DestroyTexture(sdl);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  void Draw() {
    Color32 background(snapshot_.background);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (const Render::DrawItem& item : snapshot_.items) {
      // Items that write no colour are skipped too; SDL would paint them as visible shapes.
      if (item.kind == Render::DrawItemKind::Text || item.kind == Render::DrawItemKind::Text3D || !item.colorWrite)
        continue;
      vertices.clear();
      indices.clear();
      // Each index gets a vertex of its own, so a quad of six indices sends six vertices and the
      // index list is simply 0 to 5. This avoids working out which part of the shared vertex list
      // an item uses.
      for (uint32_t i = 0; i < item.indexCount; ++i) {
        const Render::DrawVertex& v = snapshot_.vertices[snapshot_.indices[item.firstIndex + i]];
        Color32 c(v.color);
        // The engine's y grows upwards and SDL's downwards, so a point at y = 0 goes to the
        // surface's full height. The v coordinate is turned over to match the flipped rows from
        // Upload().
        vertices.push_back({{v.position.x, static_cast<float>(snapshot_.height) - v.position.y},
                            {c.r, c.g, c.b, c.a},
                            {v.uv.x, 1 - v.uv.y}});
        indices.push_back(static_cast<int>(i));
      }
      // The constructor has put every texture of the snapshot in the map, so this lookup adds
      // nothing. An item without a texture is filled with its vertex colours alone.
      SDL_Texture* texture = item.texture ? textures_[item.texture] : nullptr;
      SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                         static_cast<int>(indices.size()));
    }
    // SDL may queue its drawing commands; the flush puts the work inside the timed call and the
    // result on the surface before Pixels() reads it.
    SDL_RenderFlush(renderer_);
  }

  // The surface as the engine keeps pixels: row 0 at the bottom.
  std::vector<Color32> Pixels() const {
    std::vector<Color32> pixels(static_cast<size_t>(snapshot_.width) * static_cast<size_t>(snapshot_.height));
    for (int32_t y = 0; y < snapshot_.height; ++y) {
      // The pitch is in bytes and may include padding, so rows are stepped by pitch / 4 pixels
      // rather than by the width. For a height of 720, y = 0 reads surface row 719.
      const auto* row = static_cast<const Color32*>(surface_->pixels) +
                        static_cast<size_t>(snapshot_.height - 1 - y) * (surface_->pitch / 4);
      std::copy(row, row + snapshot_.width, pixels.begin() + static_cast<ptrdiff_t>(y) * snapshot_.width);
    }
    return pixels;
  }

 private:
  SDL_Texture* Upload(const Texture& texture) {
    // Texels are read only from a Texture2D; any other kind of texture is uploaded filled with the
    // default Color32.
    const auto* picture = dynamic_cast<const Texture2D*>(&texture);
    SDL_Texture* sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                         texture.height());
    std::vector<Color32> flipped;
    for (int32_t y = texture.height() - 1; y >= 0; --y)
      for (int32_t x = 0; x < texture.width(); ++x)
        flipped.push_back(picture ? picture->pixels()[static_cast<size_t>(y * texture.width() + x)] : Color32());
    SDL_UpdateTexture(sdl, nullptr, flipped.data(), texture.width() * 4);
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdl,
                            texture.filterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return sdl;
  }

  const Render::RenderSnapshot& snapshot_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unordered_map<const Texture*, SDL_Texture*> textures_;
};

// With DRAWING_BENCH_PICTURES=DIR, the picture goes to DIR/<name>.png to be looked at.
void KeepPicture(const std::vector<Color32>& pixels, const char* name) {
  const char* folder = std::getenv("DRAWING_BENCH_PICTURES");
  if (!folder) return;
  Images::ImageData image{kWidth, kHeight, {}};
  for (int32_t y = kHeight - 1; y >= 0; --y)
    for (int32_t x = 0; x < kWidth; ++x) {
      const Color32& p = pixels[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)];
      // Alpha is written as 255, so the file shows the colours without transparency. Rows are
      // taken from the last to the first because a PNG starts at the top.
      image.rgba.insert(image.rgba.end(), {p.r, p.g, p.b, 255});
    }
  Files::WriteAllBytes(std::string(folder) + "/" + name + ".png", Images::EncodePng(image));
}

// The share of pixels with a channel more than 2/255 away.
double ShareBeyondTolerance(const std::vector<Color32>& a, const std::vector<Color32>& b) {
  size_t beyond = 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i].r - b[i].r) > 2 || std::abs(a[i].g - b[i].g) > 2 || std::abs(a[i].b - b[i].b) > 2 ||
        std::abs(a[i].a - b[i].a) > 2)
      ++beyond;
  return static_cast<double>(beyond) / static_cast<double>(a.size());
}

// Per thread of the process, the nanoseconds it ran and waited for a core (Linux's schedstat).
struct ThreadTimes {
  int64_t ran = 0, waited = 0;
};
// Keyed by the thread's id as text, the name of its directory. Where /proc/self/task cannot be
// opened, the error code keeps the iterator from throwing and the map stays empty, which makes the
// counters zero.
std::map<std::string, ThreadTimes> TimesOfThreads() {
  std::map<std::string, ThreadTimes> times;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    ThreadTimes& thread = times[task.path().filename().string()];
    schedstat >> thread.ran >> thread.waited;
  }
  return times;
}

// Milliseconds an iteration: every thread's processor time, the busiest thread's, and the time the
// threads waited for a core, which on a loaded host holds the parallel drawing back.
void CountThreadTimes(benchmark::State& state, const std::map<std::string, ThreadTimes>& before) {
  int64_t ran = 0, busiest = 0, waited = 0;
  for (const auto& [thread, after] : TimesOfThreads()) {
    auto earlier = before.find(thread);
    // A thread that was not there before started during the measurement, so its times count from
    // zero.
    ThreadTimes start = earlier == before.end() ? ThreadTimes{} : earlier->second;
    ran += after.ran - start.ran;
    busiest = std::max(busiest, after.ran - start.ran);
    waited += after.waited - start.waited;
  }
  // Nanoseconds to milliseconds and the division by iterations in one factor: 300,000,000 ns over
  // 100 iterations gives 3 ms.
  double perIteration = 1e6 * static_cast<double>(state.iterations());
  state.counters["cpu_ms_all_threads"] = static_cast<double>(ran) / perIteration;
  state.counters["cpu_ms_busiest_thread"] = static_cast<double>(busiest) / perIteration;
  state.counters["ms_waiting_for_a_core"] = static_cast<double>(waited) / perIteration;
}

void DrawFloor(benchmark::State& state) {
  auto degree = static_cast<int32_t>(state.range(0));
  // The pool has four threads for both arguments; only the degree passed to Rasterise() changes.
  Floor floor(4);
  Render::RenderSnapshot snapshot = floor.Snapshot();
  ThreadPool& pool = floor.world->threadPool();
  std::vector<Color32> pixels(static_cast<size_t>(kWidth) * kHeight);
  Render::Rasterise(snapshot, pixels, &pool, degree);  // the pool's threads started, the glyphs cached
  // Taken after the warming draw, so that its cost is not charged to the iterations.
  std::map<std::string, ThreadTimes> before = TimesOfThreads();
  for (auto _ : state) {
    Render::Rasterise(snapshot, pixels, &pool, degree);
    benchmark::DoNotOptimize(pixels.data());
  }
  // Has to come before the extra drawings below, whose processor time would otherwise be counted
  // as well.
  CountThreadTimes(state, before);
  state.counters["items"] = static_cast<double>(snapshot.items.size());
  // Compares a drawing at this degree with one made without the pool, pixel for pixel, so 1 also
  // means that sharing the work among threads does not change the picture.
  state.counters["repeatable"] = DrawOwn(snapshot, &pool, degree) == DrawOwn(snapshot, nullptr, 1) ? 1 : 0;
  KeepPicture(pixels, "floor");
}
// Real time, because the calling thread's processor time would leave out what the pool's threads
// do.
BENCHMARK(DrawFloor)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BuildFloorSnapshot(benchmark::State& state) {
  Floor floor(1);
  // The time covers both snapshot builds and the joining of the two lists.
  for (auto _ : state) benchmark::DoNotOptimize(floor.Snapshot());
}
BENCHMARK(BuildFloorSnapshot)->Unit(benchmark::kMicrosecond);

void DrawFloorWithSdlSoftwareRenderer(benchmark::State& state) {
  Floor floor(1);
  Render::RenderSnapshot snapshot = floor.Snapshot();
  SdlDrawing sdl(snapshot);
  for (auto _ : state) sdl.Draw();
  // The picture left by the last timed iteration; one more drawing must reproduce it exactly.
  std::vector<Color32> first = sdl.Pixels();
  sdl.Draw();
  state.counters["repeatable"] = sdl.Pixels() == first ? 1 : 0;
  // Against the engine's picture of the same snapshot without its texts.
  Render::RenderSnapshot withoutText = snapshot;
  // Removing the items is enough: their vertices and glyphs stay in the lists, but no item refers
  // to them. The work is done on a copy because the SDL drawing still refers to the original.
  std::erase_if(withoutText.items,
                [](const Render::DrawItem& item) { return item.kind == Render::DrawItemKind::Text; });
  std::vector<Color32> own = DrawOwn(withoutText, nullptr, 1);
  state.counters["beyond_2_of_255"] = ShareBeyondTolerance(first, own);
  KeepPicture(first, "floor-sdl");
  KeepPicture(own, "floor-without-text");
}
BENCHMARK(DrawFloorWithSdlSoftwareRenderer)->Unit(benchmark::kMillisecond);

// Small scenes of what the golden pictures check, each drawn by both into a 160 × 120 target: the
// counters are SDL's share of pixels beyond 2/255 of the engine's picture.
class SmallScene {
 public:
  explicit SmallScene(Color background) : world_(World::Create()) {
    RegisterEngineComponents(*world_);
    // Six units over 120 pixels make 20 pixels a unit, and the view is 8 units wide.
    camera_ = OrthographicCamera(3);
    camera_->set_backgroundColor(background);
    camera_->set_targetTexture(RenderTexture::New(160, 120));
  }

  // Inside this class the method's name hides the type of the same name, so the parameter's type
  // has to be written as Engine::Sprite.
  SpriteRenderer* Sprite(Engine::Sprite* sprite, Vector3 position, Color color, int32_t order) {
    auto* renderer = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    renderer->transform()->set_position(position);
    renderer->set_sprite(sprite);
    renderer->set_color(color);
    renderer->set_sortingOrder(order);
    return renderer;
  }

  // Call it once the scene is complete: it steps the world one frame before taking the snapshot,
  // then draws that one snapshot both ways.
  double SdlShareBeyond() {
    world_->Step(0.02f);
    Render::RenderSnapshot snapshot = Render::BuildSnapshot(*camera_);
    SdlDrawing sdl(snapshot);
    sdl.Draw();
    return ShareBeyondTolerance(sdl.Pixels(), DrawOwn(snapshot, nullptr, 1));
  }

 private:
  std::unique_ptr<World> world_;
  Camera* camera_ = nullptr;
};

void CompareWithSdlOnTheGoldenKindsOfScene(benchmark::State& state) {
  double alpha = 0, masks = 0, sliced = 0;
  for (auto _ : state) {
    {
      // Each scene has a block of its own, so its world is destroyed before the next is created.
      // Here two squares of 4 units, centred at x = -1 and 1, overlap between -1 and 1, where blue
      // is blended over red.
      SmallScene scene({0, 0, 0, 0});  // half-transparent sprites over a clear target
      Engine::Sprite* plain = Sprite::Create(nullptr, Rect(0, 0, 40, 40), {0.5f, 0.5f}, 10);
      scene.Sprite(plain, {-1, 0, 0}, {1, 0, 0, 0.5f}, 0);
      scene.Sprite(plain, {1, 0.5f, 0}, {0, 0, 1, 0.5f}, 1);
      alpha = scene.SdlShareBeyond();
    }
    {
      SmallScene scene({0.5f, 0.7f, 0.9f, 1});  // a red sprite shown only inside a round mask
      auto* mask = GameObject::Create("Mask")->AddComponent<SpriteMask>();
      // The mask is a disc 2 units across and the red sprite a square of 3 units around it. SDL
      // paints the whole square, 3,600 pixels, where the engine shows about 1,257, so a share near
      // 0.12 of the 19,200 pixels is expected from the missing mask alone.
      mask->set_sprite(Sprite::Create(KindPicture({255, 255, 255, 255}, 16), Rect(0, 0, 16, 16), {0.5f, 0.5f}, 8));
      scene
          .Sprite(Sprite::Create(nullptr, Rect(0, 0, 60, 60), {0.5f, 0.5f}, 20), {0.5f, 0, 0}, {0.9f, 0.2f, 0.1f, 1}, 0)
          ->set_maskInteraction(SpriteMaskInteraction::VisibleInsideMask);
      masks = scene.SdlShareBeyond();
    }
    {
      SmallScene scene({0.5f, 0.7f, 0.9f, 1});  // a sliced sprite of a bilinear picture, stretched
      Texture2D* frame = KindPicture({240, 220, 160, 255}, 12);
      frame->set_filterMode(FilterMode::Bilinear);
      // The border of 4 texels at 8 a unit is half a unit, or 10 pixels. Stretching the 1.5-unit
      // picture to 6 × 4 units therefore enlarges the middle parts, where the bilinear filtering
      // of the two renderers can differ.
      SpriteRenderer* renderer = scene.Sprite(Sprite::Create(frame, Rect(0, 0, 12, 12), {0.5f, 0.5f}, 8, {4, 4, 4, 4}),
                                              {0, 0, 0}, Color::white, 0);
      renderer->set_drawMode(SpriteDrawMode::Sliced);
      renderer->set_size({6, 4});
      sliced = scene.SdlShareBeyond();
    }
  }
  state.counters["alpha_beyond_2_of_255"] = alpha;
  state.counters["masks_beyond_2_of_255"] = masks;
  state.counters["sliced_beyond_2_of_255"] = sliced;
}
// One iteration is enough, since the shares are the result here and the time only covers building
// and drawing the three scenes.
BENCHMARK(CompareWithSdlOnTheGoldenKindsOfScene)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
