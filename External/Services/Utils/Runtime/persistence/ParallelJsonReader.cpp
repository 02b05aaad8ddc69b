/*
 * Gives the templates of ParallelJsonReader their plain parts. The settings getters and the
 * parallel degree come from the state in ParallelJsonReaderShared, the text routines forward to
 * ParallelJsonText, and SyncText fetches the input of ReadFromJsonSync on the calling thread.
 * RegisterLoadHook has to run before the first scene load for InitIfNeeded to size the thread pool
 * in time.
 */
#include "External/Services/Utils/Runtime/persistence/ParallelJsonReader.hpp"

#include "External/Services/Utils/Runtime/persistence/ParallelJsonReaderShared.hpp"
#include "External/Services/Utils/Runtime/persistence/ParallelJsonText.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/SystemInfo.hpp"
#include "engine/core/World.hpp"
#include "engine/threads/ThreadPool.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

// Returns a reference into the shared state, as the two settings getters do. The asynchronous
// templates copy readMode out of it before their pool work starts, so the worker threads don't
// call back here.
const std::shared_ptr<const JsonContractResolver>& ParallelJsonReader::contractResolver() {
  return ParallelJsonReaderShared::Get()->contractResolver;
}

const JsonSettings& ParallelJsonReader::settingsIndented() { return ParallelJsonReaderShared::Get()->settingsIndented; }

const JsonSettings& ParallelJsonReader::settingsNotIndented() {
  return ParallelJsonReaderShared::Get()->settingsNotIndented;
}

int32_t ParallelJsonReader::GetJsonParseMaxDegreeOfParallelism() {
  return ParallelJsonReaderShared::MaxDegreeOfParallelism();
}

void ParallelJsonReader::InitIfNeeded() {
  int32_t processors = Engine::SystemInfo::processorCount();
  Engine::ThreadPool& pool = Engine::World::current().threadPool();
  int32_t workers = pool.minThreads();
  // The minimum is only ever raised: 4 workers on 8 processors become 8, while 16 workers stay 16,
  // though the log line then still gives 8 as the ensured value.
  if (workers < processors) pool.SetMinThreads(processors);
  Engine::Console::Log(Support::Format(
      "ParallelJsonReader.InitIfNeeded: thread pool set-up at load, processorCount={0} minWorkerThreads={1} "
      "ensuredMinWorkerThreads={2}",
      processors, workers, processors));
}

// Only the function's address is handed over; the World and its pool are looked up when the hook
// runs.
void ParallelJsonReader::RegisterLoadHook() { Engine::World::RegisterBeforeFirstSceneLoad(&InitIfNeeded); }

int32_t ParallelJsonReader::LineColToIndex(std::string_view json, int32_t line, int32_t col) {
  return ParallelJsonText::LineColToIndex(json, line, col);
}

int32_t ParallelJsonReader::SliceJsonObjectArrayElementRanges(std::string_view json, int32_t arrayContentStart,
                                                              std::vector<JsonSlice>& output) {
  return ParallelJsonText::SliceJsonObjectArrayElementRanges(json, arrayContentStart, output);
}

std::string ParallelJsonReader::SyncText(const std::string& str, StrType strType) {
  switch (strType) {
    case StrType::Json:
      return str;
    case StrType::FilePath: {
      std::optional<std::string> text = Engine::Files::ReadAllText(str);
      // ReadFromJsonSync calls this inside its try block, so the timed scope is disposed before
      // the exception reaches the caller.
      if (!text) throw Support::InvalidOperationException("Could not read the file '" + str + "'.");
      return std::move(*text);
    }
  }
  // Reached only by a number cast to StrType that matches neither enumerator, since both cases
  // return or throw.
  throw Support::ExhaustiveMatchException(std::to_string(static_cast<int32_t>(strType)));
}
