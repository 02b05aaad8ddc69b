/*
 * Does the file, network and parse work behind a cached JSON document without knowing the document
 * type, which leaves only the conversion to the template. Local and downloaded text both go
 * through ParseDocument, and a downloaded text that also converts is handed to SaveText. Failing
 * to read, download or parse gives an empty result, while a failed write throws.
 */
#include "External/Services/Utils/Runtime/persistence/CachedJsonSteps.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/persistence/CacheFolder.hpp"
#include "External/Services/Utils/Runtime/persistence/CachedJsonCredential.hpp"
#include "engine/core/Application.hpp"
#include "engine/files/Files.hpp"
#include "engine/http/Request.hpp"
#include "engine/json/JsonError.hpp"
#include "engine/jsonparse/Parse.hpp"
#include "support/Exceptions.hpp"
#include "support/Finally.hpp"

namespace Quillon::Services::Utils::CachedJsonSteps {

using Functional::Option;

std::string CachePathOf(const std::string& fileName) {
  return Engine::Application::persistentDataPath() + "/CachedTexts/" + fileName + ".json";
}

Engine::Task<Option<std::string>> ReadLocal(std::string path) {
  // Before the first save there is no file, so this ends without the log entry that an unreadable
  // file gets.
  if (!Engine::Files::Exists(path)) co_return Option<std::string>::None;
  // Awaited operations are made first: g++ 12 destroys temporaries of a co_await expression twice.
  auto pending = Engine::Files::ReadAllTextAsync(path);
  std::optional<std::string> text = co_await pending;
  if (!text) {
    Log::Exception(Support::ExceptionRef::Make<Support::Exception>("Could not read the file " + path + "."));
    co_return Option<std::string>::None;
  }
  co_return Option<std::string>::Some(std::move(*text));
}

Engine::Task<Option<std::string>> DownloadText(std::string url) {
  auto request = Engine::Http::Request::Get(url);
  // The guard disposes the request however the coroutine ends, so the result, text and error below
  // are read before that happens.
  Support::Finally disposeRequest([&request] { request.Dispose(); });
  if (const auto& credential = CachedJsonCredential::current()) {
    // The header must be in place before Send; a URL the credential does not cover goes out
    // without it.
    if (auto authorization = credential->AuthorizationFor(url)) request.SetRequestHeader("Authorization", *authorization);
  }
  std::shared_ptr<Engine::HttpOperation> sending = request.Send();
  co_await *sending;
  if (request.result() == Engine::HttpResult::Success) co_return Option<std::string>::Some(request.text());
  Log::Error("Could not download " + url + ". Error: " + request.error() + ".");
  co_return Option<std::string>::None;
}

Engine::Task<void> SaveText(std::string text, std::string path) {
  // A path without a folder ends the task normally with nothing written. CachedJson forgets this
  // task, so its caller has the document whatever happens here.
  if (!CacheFolder::EnsureFolderOf(path)) co_return;
  auto pending = Engine::Files::WriteAllTextAsync(path, std::move(text));
  bool written = co_await pending;
  if (!written) throw Support::InvalidOperationException("Could not write the file " + path + ".");
}

std::optional<nlohmann::json> ParseDocument(const std::string& text, const std::string& fileName) {
  Engine::Json::ParseResult parsed = Engine::Json::Parse(text);
  if (!parsed.ok()) {
    Log::Exception(Support::ExceptionRef::Make<Engine::Json::JsonError>(parsed.failure().message, parsed.failure().position));
    return std::nullopt;
  }
  // The text "null" is valid JSON and passes the test above, so it is turned away here before any
  // conversion into the document type.
  if (parsed.document().is_null()) {
    Log::Error("Could not parse json of file " + fileName + ".");
    return std::nullopt;
  }
  return std::move(parsed).document();
}

void LogConversionFailure(const Support::ExceptionRef& failure) { Log::Exception(failure); }

}  // namespace Quillon::Services::Utils::CachedJsonSteps
