#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "External/Services/Utils/Runtime/Functional/Either.hpp"
#include "External/Services/Utils/Runtime/Functional/ObjectPool.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/ScreenshotMaker.hpp"

namespace Quillon::Services::Utils {

// A ScreenshotMaker that draws into pooled render textures of one size. Each picture's texture stays
// the caller's until the tracker given with the request ends (also when the picture failed), then it
// returns to the pool. When the constructor's tracker ends the pool is dropped: its idle textures are
// destroyed, and so is each lent one when it comes back.
class ScreenshotMakerWithPooledRenderTextures {
 public:
  using RenderTextureHandle = Engine::Handle<Engine::RenderTexture>;
  using Pool = Quillon::Services::Collections::ObjectPool<RenderTextureHandle>;

  // Textures of width × height with a 24-bit depth buffer, 8-bit RGBA, 4 samples, no automatic mip
  // maps and trilinear filtering.
  ScreenshotMakerWithPooledRenderTextures(int32_t width, int32_t height,
                                          const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker);

  Quillon::Services::Functional::Either<std::string, ScreenshotMaker::ScreenshotResult> TakeScreenShotByTeleportingItem(
      const Engine::Handle<Engine::GameObject>& item, const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker,
      bool includeInactiveRenderers, std::optional<Engine::Bounds> bounds = std::nullopt);
  Quillon::Services::Functional::Either<std::string, RenderTextureHandle> TakeScreenShotByMovingCamera(
      const Engine::Handle<Engine::GameObject>& item, const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker,
      bool includeInactiveRenderers);

 private:
  // A pool texture whose return is tracked by the tracker.
  Engine::RenderTexture* Lend(const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker);

  std::shared_ptr<ScreenshotMaker> maker;
  std::shared_ptr<Pool> renderTexturesPool;
  // Set when the constructor's tracker ended; shared with the tracked returns.
  std::shared_ptr<bool> disposed_ = std::make_shared<bool>(false);
};

}  // namespace Quillon::Services::Utils
