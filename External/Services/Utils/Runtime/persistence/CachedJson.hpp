#pragma once
#include <string>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/persistence/CachedJsonSteps.hpp"
#include "engine/async/Task.hpp"
#include "engine/json/Json.hpp"

namespace Quillon::Services::Utils {

// One remote JSON document of type T, kept as the downloaded text in
// "<persistent data folder>/CachedTexts/<fileName>.json". Downloading and reading the file are
// separate operations: neither falls back to the other. The loads copy what they need, so the object
// may go before they finish. Main thread only.
template <class T>
class CachedJson {
 public:
  explicit CachedJson(std::string fileName)
      : fileName_(std::move(fileName)), cachePath_(CachedJsonSteps::CachePathOf(fileName_)) {}

  const std::string& fileName() const { return fileName_; }
  const std::string& cachePath() const { return cachePath_; }

  // The document of the cache file; None when it is missing (no log), unreadable or does not parse
  // (logged).
  Engine::Task<Functional::Option<T>> TryLoadCurrentLocal() const { return TryLoadLocally(cachePath_, fileName_); }
  // The document from the server; on success the text is also saved to the cache file in the
  // background (the task completes before the write). None (logged) when the download or the parse
  // failed; the file is then untouched.
  Engine::Task<Functional::Option<T>> LoadAndCache(std::string url) const {
    return TryLoadFromRemote(cachePath_, std::move(url), fileName_);
  }

  static Engine::Task<Functional::Option<std::string>> DownloadTextAsync(std::string url) {
    return CachedJsonSteps::DownloadText(std::move(url));
  }

 private:
  static Engine::Task<Functional::Option<T>> TryLoadLocally(std::string path, std::string fileName) {
    return LoadLocal(std::move(path), std::move(fileName));
  }

  static Engine::Task<Functional::Option<T>> LoadLocal(std::string path, std::string fileName) {
    // Awaited operations are made first: g++ 12 destroys temporaries of a co_await expression twice.
    auto pending = CachedJsonSteps::ReadLocal(std::move(path));
    Functional::Option<std::string> text = co_await pending;
    if (text.isNone()) co_return Functional::Option<T>::None;
    co_return TryDeserializeOrLog(text.unsafeGet(), fileName);
  }

  static Engine::Task<Functional::Option<T>> TryLoadFromRemote(std::string path, std::string url,
                                                              std::string fileName) {
    auto pending = DownloadTextAsync(std::move(url));
    Functional::Option<std::string> text = co_await pending;
    if (text.isNone()) co_return Functional::Option<T>::None;
    Functional::Option<T> document = TryDeserializeOrLog(text.unsafeGet(), fileName);
    if (document.isSome()) SaveToLocalCache(text.unsafeGet(), std::move(path)).Forget();
    co_return document;
  }

  static Engine::Task<void> SaveToLocalCache(std::string text, std::string path) {
    return CachedJsonSteps::SaveText(std::move(text), std::move(path));
  }

  // Lenient: members T lacks are ignored, missing ones keep defaults; failures are logged.
  static Functional::Option<T> TryDeserializeOrLog(const std::string& text, const std::string& fileName) {
    auto document = CachedJsonSteps::ParseDocument(text, fileName);
    if (!document) return Functional::Option<T>::None;
    try {
      return Functional::Option<T>::Some(Engine::Json::ToObject<T>(*document, Engine::Json::ReadMode::Lenient));
    } catch (...) {
      CachedJsonSteps::LogConversionFailure(Support::ExceptionRef::Current());
      return Functional::Option<T>::None;
    }
  }

  std::string fileName_;
  std::string cachePath_;
};

}  // namespace Quillon::Services::Utils
