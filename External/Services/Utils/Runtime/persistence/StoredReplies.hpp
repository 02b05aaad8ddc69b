#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Server replies kept for later under a preference key, bounded: a reply of up to
// kMaxInPreferencesBytes sits in the preferences; a larger one goes to its own file
// "<persistent data folder>/CachedTexts/<key>.json", so the preferences file, which every save
// rewrites, stays small. Main thread only.
namespace Quillon::Services::Utils::StoredReplies {

inline constexpr size_t kMaxInPreferencesBytes = size_t{256} << 10;

// Stores the reply under the key, replacing what was there, and saves the preferences at once. A
// large reply's file is written (atomically) before the preferences change. False, with a logged
// error and nothing changed, when that file cannot be written or the key is no safe file name.
bool Store(const std::string& key, const std::string& reply);
// The reply stored under the key; empty when there is none (or its file cannot be read, logged).
std::string Read(const std::string& key);
// Removes the reply under the key, wherever it is kept; the preferences are saved by the caller.
void Forget(const std::string& key);
// Forgets every reply whose key starts with the prefix, except the one under keep; the preferences
// are saved by the caller.
void ForgetOthersWithPrefix(std::string_view prefix, const std::string& keep);

}  // namespace Quillon::Services::Utils::StoredReplies
