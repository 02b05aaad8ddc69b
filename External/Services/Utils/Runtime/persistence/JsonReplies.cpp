/*
 * Carries the steps of a JSON exchange that work on plain text and bytes, so JsonRequest<T> adds
 * only the parsing. Its Completed decodes the body, parses it and only then calls SaveCache, for a
 * cached reply as well as a fetched one.
 */
#include "External/Services/Utils/Runtime/persistence/JsonReplies.hpp"

#include <utf8.h>

#include <utility>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/persistence/StoredReplies.hpp"
#include "engine/preferences/Preferences.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Utils::JsonReplies {

std::string CacheKey(std::string_view replyTypeFullName, std::string_view version) {
  std::string key = "Json_";
  key += replyTypeFullName;
  key += '_';
  key += version;
  return key;
}

void SaveCache(std::string_view replyTypeFullName, std::string_view version, const std::string& reply) {
  const std::string key = CacheKey(replyTypeFullName, version);
  // An empty version gives the bare prefix: for type "A.B" and version "3", keys starting with
  // "Json_A.B_" go, except "Json_A.B_3".
  StoredReplies::ForgetOthersWithPrefix(CacheKey(replyTypeFullName, ""), key);
  StoredReplies::Store(key, reply);
}

std::string DecodeReply(std::span<const uint8_t> body) {
  std::string text = utf8::replace_invalid(std::string(body.begin(), body.end()));
  // An empty body counts as blank too, since nothing is found in it.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) throw Support::Exception("Blank reply received");
  return text;
}

std::shared_ptr<Engine::Http::LegacyRequest> PostRequestJson(std::string url, const std::string& requestJson) {
  return std::make_shared<Engine::Http::LegacyRequest>(std::move(url), Engine::Http::FormFields{{"text", requestJson}});
}

void ForgetBrokenCache(const std::string& key, const Support::ExceptionRef& failure) {
  // JsonRequest::Run calls this before it posts the request afresh.
  StoredReplies::Forget(key);
  Engine::Preferences::Save();
  Log::Error("Cached reply " + key + " does not parse and was removed: " + failure.ToString());
}

}  // namespace Quillon::Services::Utils::JsonReplies
