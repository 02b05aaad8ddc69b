#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/http/LegacyRequest.hpp"
#include "support/ExceptionRef.hpp"

// The parts of JsonRequest that do not depend on its reply type.
namespace Quillon::Services::Utils::JsonReplies {

// "Json_" + the reply type's full name + "_" + version.
std::string CacheKey(std::string_view replyTypeFullName, std::string_view version);
// Stores the reply under its cache key (StoredReplies::Store, saved at once) after removing the cached
// replies of the type's other versions.
void SaveCache(std::string_view replyTypeFullName, std::string_view version, const std::string& reply);
// The reply body as UTF-8 text, invalid bytes replaced by U+FFFD. Throws when the text is blank
// (JSON white space alone), which holds no record: the attempt fails like any unparsable reply.
std::string DecodeReply(std::span<const uint8_t> body);
// Starts the POST of the URL-encoded form whose one field "text" holds the request JSON.
std::shared_ptr<Engine::Http::LegacyRequest> PostRequestJson(std::string url, const std::string& requestJson);
// Deletes the cached reply that failed to parse, saves the store and logs an error naming the key.
void ForgetBrokenCache(const std::string& key, const Support::ExceptionRef& failure);

}  // namespace Quillon::Services::Utils::JsonReplies
