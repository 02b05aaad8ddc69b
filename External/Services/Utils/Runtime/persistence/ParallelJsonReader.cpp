#include "External/Services/Utils/Runtime/persistence/ParallelJsonReader.hpp"

#include <algorithm>

#include "External/Services/Utils/Runtime/persistence/JsonObjectScan.hpp"
#include "External/Services/Utils/Runtime/persistence/ParallelJsonReaderShared.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/SystemInfo.hpp"
#include "engine/core/World.hpp"
#include "engine/threads/ThreadPool.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

const std::shared_ptr<const JsonContractResolver>& ParallelJsonReader::contractResolver() {
  return ParallelJsonReaderShared::Get()->contractResolver;
}

const JsonSettings& ParallelJsonReader::settingsIndented() { return ParallelJsonReaderShared::Get()->settingsIndented; }

const JsonSettings& ParallelJsonReader::settingsNotIndented() {
  return ParallelJsonReaderShared::Get()->settingsNotIndented;
}

int32_t ParallelJsonReader::GetJsonParseMaxDegreeOfParallelism() {
  return std::min(std::max(1, Engine::SystemInfo::processorCount()), 2);
}

void ParallelJsonReader::InitIfNeeded() {
  int32_t processors = Engine::SystemInfo::processorCount();
  Engine::ThreadPool& pool = Engine::World::current().threadPool();
  int32_t workers = pool.minThreads();
  if (workers < processors) pool.SetMinThreads(processors);
  Engine::Console::Log(Support::Format(
      "ParallelJsonReader.InitIfNeeded: thread pool set-up at load, processorCount={0} minWorkerThreads={1} "
      "ensuredMinWorkerThreads={2}",
      processors, workers, processors));
}

void ParallelJsonReader::RegisterLoadHook() { Engine::World::RegisterBeforeFirstSceneLoad(&InitIfNeeded); }

int32_t ParallelJsonReader::LineColToIndex(std::string_view json, int32_t line, int32_t col) {
  if (line == 1) return col;
  size_t index = 0;
  int32_t lines = 1;
  while (index < json.size() && lines < line) {
    char c = json[index++];
    if (c == '\n') ++lines;
  }
  return col + static_cast<int32_t>(index);
}

namespace {

Support::InvalidOperationException EndsInsideElement(int32_t start) {
  return Support::InvalidOperationException(
      Support::Format("SliceJsonObjectArrayElements: the text ends inside the element at index {0}", start));
}

}  // namespace

int32_t ParallelJsonReader::SliceJsonObjectArrayElementRanges(std::string_view json, int32_t arrayContentStart,
                                                              std::vector<JsonSlice>& output) {
  auto n = static_cast<int32_t>(json.size());
  int32_t i = std::max(arrayContentStart, 0);
  while (true) {
    if (i >= n)
      throw Support::InvalidOperationException(Support::Format(
          "SliceJsonObjectArrayElements: the text ends at index {0} before the array's closing ']'", n));
    char c = json[static_cast<size_t>(i)];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',') {
      ++i;
      continue;
    }
    if (c == ']') return i + 1;
    if (c != '{')
      throw Support::InvalidOperationException(Support::Format(
          "SliceJsonObjectArrayElements: expected '{{' or ']' at index {0}, found '{1}'", i, std::string(1, c)));
    size_t end = JsonObjectScan::ObjectEnd(json, static_cast<size_t>(i));
    if (end == std::string_view::npos) throw EndsInsideElement(i);
    output.emplace_back(i, static_cast<int32_t>(end) - i + 1);
    i = static_cast<int32_t>(end) + 1;
  }
}

std::string ParallelJsonReader::SyncText(const std::string& str, StrType strType) {
  switch (strType) {
    case StrType::Json:
      return str;
    case StrType::FilePath: {
      std::optional<std::string> text = Engine::Files::ReadAllText(str);
      if (!text) throw Support::InvalidOperationException("Could not read the file '" + str + "'.");
      return std::move(*text);
    }
  }
  throw Support::ExhaustiveMatchException(std::to_string(static_cast<int32_t>(strType)));
}
