/*
 * Writes a complete temporary file next to the target and renames it into place, so a reader
 * opening the path finds either the old content or the new. Each step runs only if the earlier
 * ones succeeded.
 */
#include "support/AtomicFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace Support {

namespace {

// Unique within the machine: the process id and a count of this process's writes.
std::string TemporaryPathFor(const std::string& path) {
  static std::atomic<uint64_t> counter{0};
  return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

bool WriteFully(int fd, std::span<const uint8_t> bytes) {
  size_t written = 0;
  // A write may take only part: if 6 of 10 bytes go out, the next call sends 4 from offset 6.
  // Empty input succeeds at once.
  while (written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A return of zero sets no errno, so Failed is given one to report.
      if (n == 0) errno = EIO;
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

// A rename is durable once the folder's own entry list is synced.
void SyncFolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  // "a.txt" gives ".", "/a.txt" gives "/", "/d/a.txt" gives "/d".
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool Failed(std::string* error, const char* step, const std::string& path) {
  if (error) *error = std::string(step) + " " + path + ": " + std::strerror(errno);
  return false;
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
  const std::string temporary = TemporaryPathFor(path);
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Failed(error, "cannot create", temporary);
  bool ok = WriteFully(fd, bytes) && ::fsync(fd) == 0;
  if (!ok) Failed(error, "cannot write", temporary);
  // The descriptor is closed even after a failed write, but the first error's text is kept.
  if (::close(fd) != 0 && ok) ok = Failed(error, "cannot close", temporary);
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) ok = Failed(error, "cannot replace", path);
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolderOf(path);
  return true;
}

}  // namespace Support
