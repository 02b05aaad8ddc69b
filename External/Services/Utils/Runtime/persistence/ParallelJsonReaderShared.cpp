#include "External/Services/Utils/Runtime/persistence/ParallelJsonReaderShared.hpp"

#include "External/Services/Utils/Runtime/persistence/ParallelJsonReader.hpp"
#include "engine/context/PerEngine.hpp"

namespace {

std::shared_ptr<ParallelJsonReaderShared> Make() {
  auto shared = std::make_shared<ParallelJsonReaderShared>();
  shared->contractResolver = std::make_shared<const JsonContractResolver>();
  shared->settingsIndented = JsonSettings{true, false, true, shared->contractResolver};
  shared->settingsNotIndented = JsonSettings{false, false, true, shared->contractResolver};
  shared->parallelParseGate = std::make_shared<Engine::AsyncSemaphore>(1, 1);
  shared->parallelOpts.maxDegreeOfParallelism = ParallelJsonReader::GetJsonParseMaxDegreeOfParallelism();
  return shared;
}

struct Slot {
  std::shared_ptr<ParallelJsonReaderShared> shared = Make();
};

Engine::PerEngine<Slot> slot;

}  // namespace

const std::shared_ptr<ParallelJsonReaderShared>& ParallelJsonReaderShared::Get() { return slot.Get().shared; }
