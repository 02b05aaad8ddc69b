#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"

// The file system as the system sees it. Plain forms may run on any thread; failures answer none or
// false, never throw. Every write replaces its file atomically (a temporary file in the same folder,
// then a rename), so a failed write leaves the old file whole, and writes to one path are serialised:
// a write never interleaves with another to the same path, and of two async writes the later-started
// one wins.
namespace Engine::Files {

inline constexpr char separator = '/';

// Whether a regular file exists at path.
bool Exists(const std::string& path);
// Whether a directory exists at path.
bool DirectoryExists(const std::string& path);
std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
// UTF-8 text; a UTF-8 byte-order mark is dropped and UTF-16 text (by its mark) converted, invalid
// sequences becoming U+FFFD.
std::optional<std::string> ReadAllText(const std::string& path);
bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);
// UTF-8 without a byte-order mark.
bool WriteAllText(const std::string& path, std::string_view text);
// Creates the directory and its missing parents; true when it exists afterwards.
bool CreateDirectory(const std::string& path);
// The path without its last segment ("a/b.txt" gives "a", "/a" gives "/"); none for a bare name or
// the root.
std::optional<std::string> DirectoryName(std::string_view path);
// Paths (dir + separator + name) of the regular files in dir whose names match the pattern, where
// `*` matches any run of characters and `?` one character; sorted by name. Empty for a missing dir.
std::vector<std::string> EnumerateFiles(const std::string& dir, std::string_view pattern = "*");
// Paths of the sub-directories of dir, sorted by name.
std::vector<std::string> EnumerateDirectories(const std::string& dir);
// Deletes the file; true when no file is left there.
bool Delete(const std::string& path);
// base + separator + name when name is one segment of [A-Za-z0-9_.-] that is neither "." nor "..";
// none otherwise. Every file name that comes from outside goes through it.
std::optional<std::string> SafeJoin(std::string_view base, std::string_view name);
// Whether `name` matches the `*` and `?` pattern.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// The async forms run on the engine's worker pool and complete on the main loop at a frame begin.
// A token cancelled before the work starts cancels the task (OperationCanceledError) and nothing is
// read or written. Main thread only.
Task<std::optional<std::vector<uint8_t>>> ReadAllBytesAsync(std::string path, CancellationToken token = {});
Task<std::optional<std::string>> ReadAllTextAsync(std::string path, CancellationToken token = {});
Task<bool> WriteAllBytesAsync(std::string path, std::vector<uint8_t> bytes, CancellationToken token = {});
Task<bool> WriteAllTextAsync(std::string path, std::string text, CancellationToken token = {});

}  // namespace Engine::Files
