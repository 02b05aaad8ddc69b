#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "External/Services/Utils/Runtime/persistence/ParallelJsonReader.StrType.hpp"
#include "engine/async/Task.hpp"
#include "engine/json/Element.hpp"

// The type-free steps of ParallelJsonReader's reads; the reader's templates supply the conversions
// as callbacks, which run on pool threads.
namespace ParallelJsonRead {

// Main thread: the text of a read, str itself or the content of the file at str. Throws
// ExhaustiveMatchException for a strType outside the two, InvalidOperationException for a file that
// cannot be read. A task's result is copied out to every awaiter; the shared text is not, and the
// awaiter may move it out.
Engine::Task<std::shared_ptr<std::string>> GetText(std::string str, ParallelJsonReaderStrType strType);

// One read of the array reader (a root member's array) or of the dictionary reader (every member of
// the root), whose values are handed on as parsed, with no nlohmann node built. convert writes only
// the slot of its index and runs on up to the parallel degree of threads at once; the other
// callbacks run on one pool thread.
struct CollectionRead {
  std::string text;
  std::string debugName;
  // The member holding the array; none: the dictionary reader.
  std::optional<std::string> arrayPropertyName;
  // The array member is missing or not an array: reads the whole document instead.
  std::function<void(const Engine::Json::Element& root)> fallback;
  std::function<void(int32_t count)> prepare;
  std::function<void(int32_t index, const Engine::Json::Element& element)> convert;
  // keys: the members' names in document order (empty for the array reader).
  std::function<void(std::vector<std::string> keys)> build;
};
// Parse, gate, conversion in parallel, build and the statistics line, on the pool; completes on the
// main loop. Main thread only.
Engine::Task<void> Run(std::shared_ptr<CollectionRead> read);

// One read of the slicing reader; as above. build gets the positions of the array's brackets
// (−1, −1 when the array was not found, after prepare(0)). One of the two converts is set:
// convertElement reads the parsed element itself, convert the nlohmann node built from it.
struct SlicedRead {
  std::string text;
  std::string debugName;
  std::string arrayPropertyName;
  std::function<void(int32_t count)> prepare;
  std::function<void(int32_t index, const nlohmann::json& element)> convert;
  std::function<void(int32_t index, const Engine::Json::Element& element)> convertElement;
  std::function<void(int32_t arrayStart, int32_t arrayEndExclusive)> build;
};
Engine::Task<void> Run(std::shared_ptr<SlicedRead> read);

// The find step: the index just after the opening bracket of the array held by the root member
// named name, or −1. Throws JsonError for a syntax error met before it.
int32_t FindArrayContentStart(const std::string& text, const std::string& name);

}  // namespace ParallelJsonRead
