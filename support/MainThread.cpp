/*
 * Keeps one process-wide check function in an atomic, so installing it on one thread while another
 * asks is no data race.
 */
#include "support/MainThread.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace Support {
namespace {
std::atomic<MainThreadCheck> installedCheck{nullptr};
}  // namespace

// The release store pairs with the acquire load in IsOnMainThread, so whatever the installer wrote
// beforehand is visible to the thread that runs the check.
void SetMainThreadCheck(MainThreadCheck check) { installedCheck.store(check, std::memory_order_release); }

bool IsOnMainThread() {
  MainThreadCheck check = installedCheck.load(std::memory_order_acquire);
  return !check || check();
}

void MainThreadViolation(const char* file, int line) {
  std::fprintf(stderr, "%s:%d: main-thread state touched from another thread\n", file, line);
  std::abort();
}

}  // namespace Support
