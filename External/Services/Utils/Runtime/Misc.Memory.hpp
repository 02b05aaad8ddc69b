#pragma once
#include <cstdint>

// Process-level conveniences of Misc. Main thread only.
namespace Misc {

// Asks the engine to release the assets nothing references any more (there is no collector to run
// first); the request is not awaited.
void FreeUpMemory();
// Today's local date (the World's wall clock) as year × 10000 + month × 100 + day.
int32_t GetTimeInt();
// A small tolerance for float comparisons.
inline constexpr float Epsilen = 0.0001f;

}  // namespace Misc
