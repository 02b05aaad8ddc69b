#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/persistence/IStoredValue.hpp"
#include "External/Services/Utils/Runtime/persistence/LocalContent.hpp"
#include "External/Services/Utils/Runtime/persistence/RemoteContent.hpp"
#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"

namespace Engine {
class Texture2D;
}

namespace Quillon::Services::Utils {

// Loads and caches one picture id: the PNG "<persistent data folder>/CachedTextures/<id>.png", its
// version in the preference "CachedTexture.<id>" (set only after the file was written), a built-in
// default, and the server. Every load answers None on failure (logged) rather than throwing; only a
// cancelled resource load throws. One object per id and engine context. Main thread only.
class CachedTexture {
 public:
  using TextureOption = Functional::Option<Engine::Texture2D*>;

  // The object for the picture id, made on first use. An id that is no plain file name ("../x") is
  // refused: logged, and null.
  static CachedTexture* GetOrCreate(const std::string& fileName);

  const std::string& imageId() const { return imageId_; }
  const std::string& cachePath() const { return cachePath_; }

  // The cached file whatever its version, else the built-in picture.
  Engine::Task<TextureOption> TryLoadCurrentLocal(LocalContent localContent, Engine::CancellationToken token);
  // The cached file when its version is the wanted one; else the built-in default when it has the
  // wanted version (nothing written); else the download, written to the cache in the background.
  Engine::Task<TextureOption> LoadAndCache(RemoteContent image, Functional::Option<LocalContent> maybeLocalDefault,
                                           Engine::CancellationToken token);

  explicit CachedTexture(std::string imageId);  // through GetOrCreate only

 private:
  Engine::Task<TextureOption> TryLoadFromCache(std::string path, RemoteContent image, Engine::CancellationToken token);
  static Engine::Task<TextureOption> LoadFromCache(std::string path, Engine::CancellationToken token);
  static Engine::Task<TextureOption> TryLoadFromResources(std::string path, Engine::CancellationToken token);
  Engine::Task<TextureOption> TryLoadFromRemote(std::string path, RemoteContent image, Engine::CancellationToken token);
  Engine::Task<void> SaveToLocalCache(Engine::Texture2D* texture, std::string path, uint32_t version,
                                      Engine::CancellationToken token);
  static Engine::Task<TextureOption> DownloadImageAsync(std::string url);

  std::string imageId_;
  std::string cachePath_;
  std::shared_ptr<IStoredValue<uint32_t>> versionPref_;
};

}  // namespace Quillon::Services::Utils
