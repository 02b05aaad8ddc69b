/*
 * Finds a picture in the cache file, the built-in resources or on the server, and keeps the cache
 * file and its stored version in step. GetOrCreate hands out one object per id, and that object
 * holds only the id, the path and the version preference, not the textures it loads. LoadAndCache
 * tries the sources in order and starts a background save after a download. The save records the
 * version last, and the next LoadAndCache compares that version with the wanted one.
 */
#include "External/Services/Utils/Runtime/persistence/CachedTexture.hpp"

#include <string_view>
#include <unordered_map>
#include <vector>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/persistence/CacheFolder.hpp"
#include "External/Services/Utils/Runtime/persistence/PrefVal.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Handle.hpp"
#include "engine/files/Files.hpp"
#include "engine/http/Request.hpp"
#include "engine/images/DecodeOnPool.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/scenes/ResourcesAsync.hpp"
#include "support/Exceptions.hpp"
#include "support/Finally.hpp"

namespace Quillon::Services::Utils {

namespace {

using TextureOption = CachedTexture::TextureOption;

// The picture versions' own key space: no server id can name another preference.
constexpr std::string_view kVersionKeyPrefix = "CachedTexture.";

std::string PicturesFolder() { return Engine::Application::persistentDataPath() + "/CachedTextures"; }

// The map owns the objects, one map per engine context. It holds them by unique_ptr, so the raw
// pointers given out by GetOrCreate stay valid when the map grows.
std::unordered_map<std::string, std::unique_ptr<CachedTexture>>& Cache() {
  static Engine::PerEngine<std::unordered_map<std::string, std::unique_ptr<CachedTexture>>> cache;
  return cache.Get();
}

}  // namespace

CachedTexture* CachedTexture::GetOrCreate(const std::string& fileName) {
  auto& cache = Cache();
  if (auto found = cache.find(fileName); found != cache.end()) return found->second.get();
  // The joined path serves only as a test of the id; the constructor builds the real one. The test
  // runs before the object is made, so a refused id never enters the map and is tested and logged
  // again on the next call.
  if (!Engine::Files::SafeJoin(PicturesFolder(), fileName)) {
    Log::Error("Refused picture id '" + fileName + "': it must be a plain file name.");
    return nullptr;
  }
  return cache.emplace(fileName, std::make_unique<CachedTexture>(fileName)).first->second.get();
}

// The parameter is moved into imageId_, which is declared first and so initialized first. The path
// and the preference key therefore read the member, and moving its declaration below theirs would
// break them.
CachedTexture::CachedTexture(std::string imageId)
    : imageId_(std::move(imageId)),
      cachePath_(PicturesFolder() + "/" + imageId_ + ".png"),
      versionPref_(PrefVal::UInt(std::string(kVersionKeyPrefix) + imageId_, 0)) {}

Engine::Task<TextureOption> CachedTexture::TryLoadCurrentLocal(LocalContent localContent,
                                                               Engine::CancellationToken token) {
  // Each operation is made before its co_await: g++ 12 destroys temporaries of a co_await expression twice.
  auto fromCache = LoadFromCache(cachePath_, token);
  // No version is compared on this route, so an outdated picture still counts as found, and the
  // built-in one is loaded only if the file is missing or fails to load.
  TextureOption cached = co_await fromCache;
  if (cached.isSome()) co_return cached;
  auto fromResources = TryLoadFromResources(localContent.resourcePath, token);
  co_return co_await fromResources;
}

Engine::Task<TextureOption> CachedTexture::LoadAndCache(RemoteContent image,
                                                        Functional::Option<LocalContent> maybeLocalDefault,
                                                        Engine::CancellationToken token) {
  auto fromCache = TryLoadFromCache(cachePath_, image, token);
  TextureOption cached = co_await fromCache;
  if (cached.isSome()) co_return cached;
  // The built-in picture stands in for the download only on an equal version: with version 5
  // wanted, a default of version 5 is loaded from the resources, while one of version 4, or none
  // at all, leads to the server. When the versions match but the resource is missing, the result
  // is None and no download follows.
  if (maybeLocalDefault.isNone() || maybeLocalDefault.unsafeGet().version != image.version) {
    auto fromRemote = TryLoadFromRemote(cachePath_, image, token);
    co_return co_await fromRemote;
  }
  auto fromResources = TryLoadFromResources(maybeLocalDefault.unsafeGet().resourcePath, token);
  co_return co_await fromResources;
}

Engine::Task<TextureOption> CachedTexture::TryLoadFromCache(std::string path, RemoteContent image,
                                                            Engine::CancellationToken token) {
  // The preference and the file are stored apart, so both are tested: the preference may still
  // name the wanted version after the file has gone.
  if (!Engine::Files::Exists(path) || versionPref_->Get() != image.version) co_return TextureOption::None;
  auto pending = LoadFromCache(std::move(path), token);
  co_return co_await pending;
}

// Makes a new texture on each call and fills it from the file, reading and decoding being awaited
// in turn. Every failing step throws into the one handler below, so that logging and clean-up are
// written once.
Engine::Task<TextureOption> CachedTexture::LoadFromCache(std::string path, Engine::CancellationToken token) {
  if (!Engine::Files::Exists(path)) co_return TextureOption::None;
  Engine::Handle<Engine::Texture2D> texture = Engine::Texture2D::New(2, 2, Engine::TextureFormat::RGB24, false);
  Support::ExceptionRef failure;
  try {
    auto reading = Engine::Files::ReadAllBytesAsync(path, token);
    std::optional<std::vector<uint8_t>> bytes = co_await reading;
    if (!bytes) throw Support::InvalidOperationException("Cant load image " + path);
    auto decoding = Engine::Images::DecodeOnPool(*std::move(bytes));
    Engine::Images::DecodedPicture picture = co_await decoding;
    if (!picture.image) throw Support::InvalidOperationException("Cant load image " + path + ": " + picture.reason);
    // The handle is tested after both waits, and an empty one counts as a failed load.
    if (!texture || !texture->LoadImage(*picture.image, true))
      throw Support::InvalidOperationException("Cant load image " + path);
    texture->set_filterMode(Engine::FilterMode::Bilinear);
    texture->set_wrapMode(Engine::TextureWrapMode::Clamp);
  } catch (...) {
    failure = Support::ExceptionRef::Current();
  }
  if (!failure) co_return TextureOption::Some(texture.get());
  Log::Exception(failure);
  // Nobody else has received this texture on the failure path, so it is destroyed here, unless the
  // handle is already empty.
  if (texture) Engine::Object::Destroy(texture.get());
  co_return TextureOption::None;
}

Engine::Task<TextureOption> CachedTexture::TryLoadFromResources(std::string path, Engine::CancellationToken token) {
  auto pending = Engine::Resources::LoadAsync<Engine::Texture2D>(std::move(path), token);
  Engine::Texture2D* texture = co_await pending;
  co_return texture ? TextureOption::Some(texture) : TextureOption::None;
}

Engine::Task<TextureOption> CachedTexture::TryLoadFromRemote(std::string path, RemoteContent image,
                                                             Engine::CancellationToken token) {
  auto pending = DownloadImageAsync(image.url);
  TextureOption downloaded = co_await pending;
  // The save is started but not awaited, so the caller gets the picture without waiting for the
  // disk, and a failed save does not turn the download into a failure.
  if (downloaded.isSome()) SaveToLocalCache(downloaded.unsafeGet(), std::move(path), image.version, token).Forget();
  co_return downloaded;
}

Engine::Task<void> CachedTexture::SaveToLocalCache(Engine::Texture2D* texture, std::string path, uint32_t version,
                                                   Engine::CancellationToken token) {
  if (!CacheFolder::EnsureFolderOf(path)) co_return;
  // Encoding is finished before the first wait in this method; from then on only the PNG bytes are
  // needed, not the texture.
  std::vector<uint8_t> png = texture->EncodeToPNG();
  if (png.empty()) throw Support::InvalidOperationException("Could not encode the picture for " + path + ".");
  auto pending = Engine::Files::WriteAllBytesAsync(path, std::move(png), token);
  bool written = co_await pending;
  if (!written) throw Support::InvalidOperationException("Could not write the file " + path + ".");
  // Reached only after a complete write. If any step above fails, the old version stays stored, so
  // a request for the new one does not match it and downloads again.
  versionPref_->Set(version);
}

Engine::Task<TextureOption> CachedTexture::DownloadImageAsync(std::string url) {
  Engine::Http::Request request = Engine::Http::GetTexture(url);
  Support::Finally disposeRequest([&request] { request.Dispose(); });
  std::shared_ptr<Engine::HttpOperation> sending = request.Send();
  co_await *sending;
  // A request can succeed and still carry no texture; that case is logged and answered with None
  // like a failed download.
  if (request.result() == Engine::HttpResult::Success && request.texture())
    co_return TextureOption::Some(request.texture());
  Log::Error("Could not download " + url + ". Error: " + request.error() + ".");
  co_return TextureOption::None;
}

}  // namespace Quillon::Services::Utils
