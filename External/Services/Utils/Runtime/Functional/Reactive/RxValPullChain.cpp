#include "External/Services/Utils/Runtime/Functional/Reactive/RxValPullChain.hpp"

#include <cstddef>

namespace Fablet::core::reactive::detail {

namespace {
// Levels gathered per call; a longer chain brings the rest below up to date with one nested call per
// this many levels.
constexpr size_t kLevelsPerCall = 128;
}  // namespace

void PullChain(const PullLink& link) {
  if (!link.pulls()) return;
  const PullLink* levels[kLevelsPerCall];
  size_t count = 0;
  for (const PullLink* level = &link;;) {
    levels[count++] = level;
    const PullLink* below = level->firstSource;
    if (below == nullptr || !below->pulls()) break;
    if (count == kLevelsPerCall) {
      PullChain(*below);
      break;
    }
    level = below;
  }
  while (count > 0) levels[--count]->PullStep();
}

}  // namespace Fablet::core::reactive::detail
