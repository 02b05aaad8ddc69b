/*
 * Requests an asset unload and packs the local date into one sortable int.
 */
#include "External/Services/Utils/Runtime/Misc.Memory.hpp"

#include "engine/core/WallClock.hpp"
#include "engine/scenes/Resources.hpp"

namespace Misc {

void FreeUpMemory() { Engine::Resources::UnloadUnusedAssets(); }

int32_t GetTimeInt() {
  const Engine::WallClock::LocalDateTime today = Engine::WallClock::localNow();
  // Year 2000, month 3, day 7 gives 20000307.
  return today.year * 10000 + today.month * 100 + today.day;
}

}  // namespace Misc
