/*
 * Builds the state that the parallel reads share within one engine context and hands it out
 * through Get, which relies on the per-engine slot to hold it.
 */
#include "External/Services/Utils/Runtime/persistence/ParallelJsonReaderShared.hpp"

#include <algorithm>

#include "engine/context/PerEngine.hpp"
#include "engine/core/SystemInfo.hpp"

namespace {

std::shared_ptr<ParallelJsonReaderShared> Make() {
  auto shared = std::make_shared<ParallelJsonReaderShared>();
  shared->contractResolver = std::make_shared<const JsonContractResolver>();
  // Both settings point to the same resolver and differ only in the first flag.
  shared->settingsIndented = JsonSettings{true, false, true, shared->contractResolver};
  shared->settingsNotIndented = JsonSettings{false, false, true, shared->contractResolver};
  // One permit, and never more than one, is what keeps conversion phases from overlapping.
  shared->parallelParseGate = std::make_shared<Engine::AsyncSemaphore>(1, 1);
  shared->parallelOpts.maxDegreeOfParallelism = ParallelJsonReaderShared::MaxDegreeOfParallelism();
  return shared;
}

struct Slot {
  std::shared_ptr<ParallelJsonReaderShared> shared = Make();
};

Engine::PerEngine<Slot> slot;

}  // namespace

const std::shared_ptr<ParallelJsonReaderShared>& ParallelJsonReaderShared::Get() { return slot.Get().shared; }

int32_t ParallelJsonReaderShared::MaxDegreeOfParallelism() {
  // A count of 0 or 1 gives 1, and 8 gives 2.
  return std::min(std::max(1, Engine::SystemInfo::processorCount()), 2);
}
