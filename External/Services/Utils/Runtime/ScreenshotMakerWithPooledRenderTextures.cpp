/*
 * Supplies ScreenshotMaker with render textures from a pool, so that repeated pictures reuse them.
 * Each picture borrows a texture through Lend, and the tracker passed with the call decides how
 * long it stays borrowed. The tracker passed to the constructor ends the pool itself. The two may
 * end in either order: the shared disposed_ flag tells a late return that the pool is finished,
 * and the texture is then destroyed instead of pooled.
 */
#include "External/Services/Utils/Runtime/ScreenshotMakerWithPooledRenderTextures.hpp"

#include "External/Services/Utils/Runtime/Functional/Reactive/TrackerExts.hpp"
#include "engine/render/FilterMode.hpp"

namespace Quillon::Services::Utils {

using Fablet::core::reactive::ITracker;
using Quillon::Services::Functional::Either;

namespace {

void DestroyIfAlive(const Engine::Handle<Engine::RenderTexture>& texture) {
  if (texture) Engine::Object::Destroy(texture.get());
}

}  // namespace

ScreenshotMakerWithPooledRenderTextures::ScreenshotMakerWithPooledRenderTextures(
    int32_t width, int32_t height, const std::shared_ptr<ITracker>& tracker)
    : maker(std::make_shared<ScreenshotMaker>()) {
  Pool::Settings settings;
  settings.createFunc = [width, height] {
    auto* texture = Engine::RenderTexture::New(width, height, 24, Engine::RenderTextureFormat::ARGB32);
    // Sampling, mipmap and filter settings come before Create, which allocates the texture with
    // them.
    texture->set_antiAliasing(4);
    texture->set_autoGenerateMips(false);
    texture->set_filterMode(Engine::FilterMode::Trilinear);
    texture->Create();
    return RenderTextureHandle(texture);
  };
  settings.actionOnDestroy = [](RenderTextureHandle& texture) { DestroyIfAlive(texture); };
  settings.collectionCheck = true;
  settings.defaultCapacity = 10;
  settings.maxSize = 10000;
  renderTexturesPool = std::make_shared<Pool>(std::move(settings));
  // The pool's end: its idle textures are destroyed (taking each out creates none).
  Fablet::core::reactive::TrackerExts::Track(tracker, [pool = renderTexturesPool, disposed = disposed_] {
    *disposed = true;
    // The count is read once, before Get starts lowering it. With three idle textures and two
    // lent, three are destroyed here and the other two when their own trackers run.
    for (int32_t idle = pool->countInactive(); idle > 0; --idle) DestroyIfAlive(pool->Get());
  });
}

Engine::RenderTexture* ScreenshotMakerWithPooledRenderTextures::Lend(const std::shared_ptr<ITracker>& tracker) {
  RenderTextureHandle texture = renderTexturesPool->Get();
  // Held weakly so that an outstanding loan doesn't keep the pool alive; the flag covers a pool
  // that still exists but has already been emptied.
  std::weak_ptr<Pool> pool = renderTexturesPool;
  Fablet::core::reactive::TrackerExts::Track(tracker, [pool, disposed = disposed_, texture] {
    auto live = pool.lock();
    if (live && !*disposed)
      live->Release(texture);
    else
      DestroyIfAlive(texture);
  });
  return texture.get();
}

Either<std::string, ScreenshotMaker::ScreenshotResult>
ScreenshotMakerWithPooledRenderTextures::TakeScreenShotByTeleportingItem(const Engine::Handle<Engine::GameObject>& item,
                                                                         const std::shared_ptr<ITracker>& tracker,
                                                                         bool includeInactiveRenderers,
                                                                         std::optional<Engine::Bounds> bounds) {
  // The texture is borrowed before the item is measured, so even a Left result leaves one on loan
  // until the tracker returns it. After that the next picture may overwrite it, so the result must
  // not be used beyond the tracker's life.
  return maker->TakeScreenShotByTeleportingItem(item, Lend(tracker), includeInactiveRenderers, bounds);
}

Either<std::string, ScreenshotMakerWithPooledRenderTextures::RenderTextureHandle>
ScreenshotMakerWithPooledRenderTextures::TakeScreenShotByMovingCamera(const Engine::Handle<Engine::GameObject>& item,
                                                                      const std::shared_ptr<ITracker>& tracker,
                                                                      bool includeInactiveRenderers) {
  return maker->TakeScreenShotByMovingCamera(item, Lend(tracker), includeInactiveRenderers);
}

}  // namespace Quillon::Services::Utils
