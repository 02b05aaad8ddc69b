/*
 * Reads, writes, lists and deletes files and builds their paths, reporting file system failures as
 * an empty optional, false or a shorter list. Synchronous and asynchronous writes both go through
 * a WriteTicket for their path and then replace the file atomically. The asynchronous calls run
 * the same synchronous code on the pool, where a token cancelled beforehand makes them throw.
 */
#include "engine/files/Files.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/async/AsyncErrors.hpp"
#include "engine/async/RunOnPool.hpp"
#include "engine/files/PathWrites.hpp"
#include "engine/files/TextDecoding.hpp"
#include "support/AtomicFile.hpp"

namespace fs = std::filesystem;

namespace Engine::Files {
namespace {

bool WriteTicketed(const std::string& path, std::span<const uint8_t> bytes, detail::WriteTicket& ticket) {
  return ticket.WriteInTurn([&] { return Support::ReplaceFileAtomically(path, bytes); });
}

// Only a view: the text must outlive the returned span.
std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

bool IsSafeNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
         c == '-';
}

std::string Join(std::string_view base, std::string_view name) {
  std::string joined(base);
  // An empty base gets no separator, which would turn a relative name into an absolute path.
  if (!joined.empty() && joined.back() != separator) joined += separator;
  joined += name;
  return joined;
}

template <class Keep>
std::vector<std::string> ListSorted(const std::string& dir, Keep keep) {
  std::vector<std::string> names;
  std::error_code error;
  // A directory that cannot be opened gives an empty list, and an error on the way ends the
  // listing with the names found so far.
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    // Kept apart from the iteration's error, so an entry whose type cannot be read is skipped
    // without ending the loop.
    std::error_code typeError;
    if (keep(*it, typeError) && !typeError) names.push_back(it->path().filename().string());
  }
  // Directory iteration has no defined order, so sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  for (std::string& name : names) name = Join(dir, name);
  return names;
}

template <class F>
auto OnPool(CancellationToken token, F work) {
  return Async::RunOnPool([token, work = std::move(work)]() mutable {
    // Checked once, when the pool starts the work; a later cancellation does not interrupt it.
    if (token.IsCancellationRequested()) throw OperationCanceledError("The operation was canceled.");
    return work();
  });
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool DirectoryExists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Opening a directory as a stream can succeed on some platforms, hence the check for a regular
  // file. An empty file yields an empty vector, not nullopt.
  if (!in || !Exists(path)) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::string> ReadAllText(const std::string& path) {
  std::optional<std::vector<uint8_t>> bytes = ReadAllBytes(path);
  if (!bytes) return std::nullopt;
  return DecodeText(*bytes);
}

bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
  detail::WriteTicket ticket(path);
  return WriteTicketed(path, bytes, ticket);
}

bool WriteAllText(const std::string& path, std::string_view text) { return WriteAllBytes(path, AsBytes(text)); }

bool CreateDirectory(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // create_directories returns false for a directory that already exists, so the answer comes from
  // looking afterwards.
  return DirectoryExists(path);
}

std::optional<std::string> DirectoryName(std::string_view path) {
  size_t last = path.find_last_of(separator);
  if (last == std::string_view::npos) return std::nullopt;
  // With / as the separator, "a/b/c" gives "a/b", "a//b" gives "a" and "/a" gives "/"; a plain "a"
  // has no parent.
  std::string_view parent = path.substr(0, last);
  while (!parent.empty() && parent.back() == separator) parent.remove_suffix(1);
  if (parent.empty()) {
    if (last + 1 == path.size()) return std::nullopt;  // the root itself
    return std::string(1, separator);
  }
  return std::string(parent);
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // Greedy match with one back-track point for the last `*`: linear in practice, no recursion.
  size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // On a mismatch the last star takes one more character and matching resumes after it. For
      // "a.b.txt" against "*.txt" the star grows from nothing to "a.b", after which ".txt"
      // matches.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up here, so the pattern must be too: "a" does not match "a?".
  return p == pattern.size();
}

std::vector<std::string> EnumerateFiles(const std::string& dir, std::string_view pattern) {
  return ListSorted(dir, [&](const fs::directory_entry& entry, std::error_code& error) {
    return entry.is_regular_file(error) && MatchesPattern(entry.path().filename().string(), pattern);
  });
}

std::vector<std::string> EnumerateDirectories(const std::string& dir) {
  return ListSorted(dir, [](const fs::directory_entry& entry, std::error_code& error) {
    return entry.is_directory(error);
  });
}

bool Delete(const std::string& path) {
  // Refused first because fs::remove would also delete an empty directory. A path where nothing
  // exists counts as deleted.
  if (DirectoryExists(path)) return false;
  std::error_code error;
  fs::remove(path, error);
  return !Exists(path);
}

std::optional<std::string> SafeJoin(std::string_view base, std::string_view name) {
  // Both dot names consist of allowed characters, so the character test below would let them
  // through. That test excludes separators, which keeps the result directly inside the base.
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  if (!std::all_of(name.begin(), name.end(), IsSafeNameCharacter)) return std::nullopt;
  return Join(base, name);
}

Task<std::optional<std::vector<uint8_t>>> ReadAllBytesAsync(std::string path, CancellationToken token) {
  return OnPool(token, [path = std::move(path)] { return ReadAllBytes(path); });
}

Task<std::optional<std::string>> ReadAllTextAsync(std::string path, CancellationToken token) {
  return OnPool(token, [path = std::move(path)] { return ReadAllText(path); });
}

Task<bool> WriteAllBytesAsync(std::string path, std::vector<uint8_t> bytes, CancellationToken token) {
  // Made on the calling thread before the work is queued, since tickets made inside the work would
  // follow the order in which the pool ran it. It also has to precede the move of `path`.
  detail::WriteTicket ticket(path);
  return OnPool(token, [path = std::move(path), bytes = std::move(bytes), ticket = std::move(ticket)]() mutable {
    return WriteTicketed(path, bytes, ticket);
  });
}

Task<bool> WriteAllTextAsync(std::string path, std::string text, CancellationToken token) {
  std::vector<uint8_t> bytes(text.begin(), text.end());
  return WriteAllBytesAsync(std::move(path), std::move(bytes), std::move(token));
}

}  // namespace Engine::Files
