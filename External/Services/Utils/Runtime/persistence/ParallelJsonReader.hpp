#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "External/Services/Utils/Runtime/LogTimeScope.hpp"
#include "External/Services/Utils/Runtime/persistence/JsonSettings.hpp"
#include "External/Services/Utils/Runtime/persistence/ParallelJsonRead.hpp"
#include "External/Services/Utils/Runtime/persistence/ParallelJsonReader.JsonSlice.hpp"
#include "External/Services/Utils/Runtime/persistence/ParallelJsonReader.StrType.hpp"
#include "engine/async/RunOnPool.hpp"
#include "engine/async/Task.hpp"
#include "engine/files/Files.hpp"
#include "engine/json/Element.hpp"
#include "engine/json/Json.hpp"
#include "support/Dictionary.hpp"

// Reads large JSON documents into typed values away from the main thread. The parallel readers parse
// on a pool thread and convert the elements of the big collection on at most two pool threads at once
// (GetJsonParseMaxDegreeOfParallelism), one conversion phase at a time in the whole engine context
// behind one gate; parsing and buildResult run outside the gate. Reads convert with the field
// listings (VisitFields) and skip undeclared members; the array and dictionary readers convert the
// parsed values themselves (Engine::Json::Element), with no nlohmann node built, and so does the
// sliced reader for a buildElement that takes the Element. Positions and jsonLength are UTF-8 byte counts
// of the text. The asynchronous readers are called on the main thread; buildElement and buildResult
// run on pool threads. Every failure (unreadable file, malformed JSON, a root that is not an object,
// a failed conversion, a throwing buildResult) fails the task, and the timed scope still writes its
// finish line. Worker threads write to Engine::Console, never through Log.
class ParallelJsonReader {
 public:
  using StrType = ParallelJsonReaderStrType;
  using JsonSlice = ParallelJsonReaderJsonSlice;
  // What form 3 of the slicing reader builds its result with.
  template <class TWrapper, class TElement>
  using SlicedResult = std::function<TWrapper(std::vector<TElement>, const std::string&, int32_t, int32_t)>;

  ParallelJsonReader() = delete;

  // Shared settings, made on first use in the engine context and never replaced; main thread.
  static const std::shared_ptr<const JsonContractResolver>& contractResolver();
  static const JsonSettings& settingsIndented();
  // What every read of this class that takes settings reads with.
  static const JsonSettings& settingsNotIndented();

  // Reads json into a T with the reader's defaults; untimed, unlogged. Throws JsonError.
  template <class T>
  static T DeserializeObjectFaster(std::string_view json) {
    return Engine::Json::ParseAs<T>(json, Engine::Json::ReadMode::Lenient);
  }

  // Reads on the calling thread, timed. Throws what the read throws.
  template <class A>
  static A ReadFromJsonSync(const std::string& str, StrType strType, const std::string& debugName) {
    LogTimeScope scope("json parse `" + debugName + "`", true);
    try {
      A value = Engine::Json::ParseAs<A>(SyncText(str, strType), settingsNotIndented().readMode);
      scope.Dispose();
      return value;
    } catch (...) {
      scope.Dispose();
      throw;
    }
  }

  // Parses and converts on a pool thread.
  template <class A>
  static Engine::Task<A> ReadFromJsonAsync(std::string str, StrType strType, std::string debugName) {
    LogTimeScope scope("json parse async `" + debugName + "`", true);
    std::optional<A> value;
    try {
      Engine::Task<std::shared_ptr<std::string>> reading = ParallelJsonRead::GetText(std::move(str), strType);
      std::shared_ptr<std::string> text = co_await reading;
      Engine::Json::ReadMode mode = settingsNotIndented().readMode;
      auto parse = [text = std::move(text), mode] { return Engine::Json::ParseAs<A>(*text, mode); };
      Engine::Task<A> parsing = Engine::Async::RunOnPool(std::move(parse));
      A parsed = co_await parsing;
      value.emplace(std::move(parsed));
    } catch (...) {
      scope.Dispose();
      throw;
    }
    scope.Dispose();
    co_return std::move(*value);
  }

  // Converts the array held by the root member arrayPropertyName in parallel and builds the result
  // from the elements in array order. A member that is missing or not an array is no failure: the
  // whole document is read as a TWrapper instead and buildResult is not called.
  template <class TWrapper, class TElement>
  static Engine::Task<TWrapper> ReadArrayInParallelAsync(std::string str, StrType strType,
                                                         std::string arrayPropertyName,
                                                         std::function<TWrapper(std::vector<TElement>)> buildResult,
                                                         std::string debugName) {
    auto result = std::make_shared<std::optional<TWrapper>>();
    auto elements = std::make_shared<std::vector<TElement>>();
    auto read = std::make_shared<ParallelJsonRead::CollectionRead>();
    read->arrayPropertyName = std::move(arrayPropertyName);
    Engine::Json::ReadMode mode = settingsNotIndented().readMode;
    read->fallback = [result, mode](const Engine::Json::Element& root) {
      result->emplace(Engine::Json::ToObject<TWrapper>(root, mode));
    };
    read->prepare = [elements](int32_t count) { elements->resize(static_cast<size_t>(count)); };
    read->convert = [elements, mode](int32_t i, const Engine::Json::Element& element) {
      (*elements)[static_cast<size_t>(i)] = Engine::Json::ToObject<TElement>(element, mode);
    };
    read->build = [elements, result, buildResult = std::move(buildResult)](std::vector<std::string>) {
      result->emplace(buildResult(std::move(*elements)));
    };
    return RunParallel(std::move(str), strType, std::move(debugName), "json parse parallel `", read, result);
  }

  // Converts every member value of the root object in parallel; buildResult gets them by name (a
  // later equal name replaces the earlier value). No fallback.
  template <class TWrapper, class TValue>
  static Engine::Task<TWrapper> ReadDictionaryInParallelAsync(
      std::string str, StrType strType,
      std::function<TWrapper(Support::Dictionary<std::string, TValue>)> buildResult, std::string debugName) {
    auto result = std::make_shared<std::optional<TWrapper>>();
    auto values = std::make_shared<std::vector<TValue>>();
    auto read = std::make_shared<ParallelJsonRead::CollectionRead>();
    Engine::Json::ReadMode mode = settingsNotIndented().readMode;
    read->prepare = [values](int32_t count) { values->resize(static_cast<size_t>(count)); };
    read->convert = [values, mode](int32_t i, const Engine::Json::Element& element) {
      (*values)[static_cast<size_t>(i)] = Engine::Json::ToObject<TValue>(element, mode);
    };
    read->build = [values, result, buildResult = std::move(buildResult)](std::vector<std::string> keys) {
      Support::Dictionary<std::string, TValue> dictionary;
      for (size_t i = 0; i < keys.size(); ++i) dictionary.set_Item(keys[i], std::move((*values)[i]));
      result->emplace(buildResult(std::move(dictionary)));
    };
    return RunParallel(std::move(str), strType, std::move(debugName), "json parse parallel `", read, result);
  }

  // Form 3 of the slicing reader: finds the array of the root member arrayPropertyName with the
  // streaming tokenizer, cuts its text into one slice per element object, parses each slice alone and
  // converts it with buildElement, in chunks of 64 on the parallel degree. buildResult gets the
  // elements, the text and the indexes of the array's opening bracket and just after its closing one.
  // A member that is missing, not in the root object or not an array gives buildResult(empty, text,
  // −1, −1) and a warning. A text that ends inside an element or before the closing bracket fails the
  // read naming the index; text after the closing bracket is not read.
  template <class TWrapper, class TElement>
  static Engine::Task<TWrapper> ReadArrayBySlicingThenParseInParallelAsync(
      std::string str, StrType strType, std::string arrayPropertyName,
      std::function<TElement(const nlohmann::json&)> buildElement, SlicedResult<TWrapper, TElement> buildResult,
      std::string debugName) {
    auto elements = std::make_shared<std::vector<TElement>>();
    auto read = std::make_shared<ParallelJsonRead::SlicedRead>();
    read->convert = [elements, buildElement = std::move(buildElement)](int32_t i, const nlohmann::json& node) {
      (*elements)[static_cast<size_t>(i)] = buildElement(node);
    };
    return RunSliced(std::move(str), strType, std::move(arrayPropertyName), std::move(read), std::move(elements),
                     std::move(buildResult), std::move(debugName));
  }

  // Form 3 with buildElement reading the parsed element itself, with no nlohmann node built for it:
  // with [](const Engine::Json::Element& element) { return Engine::Json::ToObject<TElement>(element); }
  // the elements and failures are those of ToObject on the node, in a fraction of the steps.
  template <class TWrapper, class TElement>
  static Engine::Task<TWrapper> ReadArrayBySlicingThenParseInParallelAsync(
      std::string str, StrType strType, std::string arrayPropertyName,
      std::function<TElement(const Engine::Json::Element&)> buildElement, SlicedResult<TWrapper, TElement> buildResult,
      std::string debugName) {
    auto elements = std::make_shared<std::vector<TElement>>();
    auto read = std::make_shared<ParallelJsonRead::SlicedRead>();
    read->convertElement = [elements, buildElement = std::move(buildElement)](int32_t i,
                                                                              const Engine::Json::Element& element) {
      (*elements)[static_cast<size_t>(i)] = buildElement(element);
    };
    return RunSliced(std::move(str), strType, std::move(arrayPropertyName), std::move(read), std::move(elements),
                     std::move(buildResult), std::move(debugName));
  }

  // Form 2: buildResult gets the elements and the text.
  template <class TWrapper, class TElement>
  static Engine::Task<TWrapper> ReadArrayBySlicingThenParseInParallelAsync(
      std::string str, StrType strType, std::string arrayPropertyName,
      std::function<TElement(const nlohmann::json&)> buildElement,
      std::function<TWrapper(std::vector<TElement>, const std::string&)> buildResult, std::string debugName) {
    // Form 3's own task: awaiting it here would copy the result out once more.
    return ReadArrayBySlicingThenParseInParallelAsync<TWrapper, TElement>(
        std::move(str), strType, std::move(arrayPropertyName), std::move(buildElement),
        WithPositions<TWrapper, TElement>(std::move(buildResult)), std::move(debugName));
  }
  template <class TWrapper, class TElement>
  static Engine::Task<TWrapper> ReadArrayBySlicingThenParseInParallelAsync(
      std::string str, StrType strType, std::string arrayPropertyName,
      std::function<TElement(const Engine::Json::Element&)> buildElement,
      std::function<TWrapper(std::vector<TElement>, const std::string&)> buildResult, std::string debugName) {
    return ReadArrayBySlicingThenParseInParallelAsync<TWrapper, TElement>(
        std::move(str), strType, std::move(arrayPropertyName), std::move(buildElement),
        WithPositions<TWrapper, TElement>(std::move(buildResult)), std::move(debugName));
  }

  // Form 1: buildResult gets the elements only.
  template <class TWrapper, class TElement>
  static Engine::Task<TWrapper> ReadArrayBySlicingThenParseInParallelAsync(
      std::string str, StrType strType, std::string arrayPropertyName,
      std::function<TElement(const nlohmann::json&)> buildElement,
      std::function<TWrapper(std::vector<TElement>)> buildResult, std::string debugName) {
    return ReadArrayBySlicingThenParseInParallelAsync<TWrapper, TElement>(
        std::move(str), strType, std::move(arrayPropertyName), std::move(buildElement),
        WithPositions<TWrapper, TElement>(std::move(buildResult)), std::move(debugName));
  }
  template <class TWrapper, class TElement>
  static Engine::Task<TWrapper> ReadArrayBySlicingThenParseInParallelAsync(
      std::string str, StrType strType, std::string arrayPropertyName,
      std::function<TElement(const Engine::Json::Element&)> buildElement,
      std::function<TWrapper(std::vector<TElement>)> buildResult, std::string debugName) {
    return ReadArrayBySlicingThenParseInParallelAsync<TWrapper, TElement>(
        std::move(str), strType, std::move(arrayPropertyName), std::move(buildElement),
        WithPositions<TWrapper, TElement>(std::move(buildResult)), std::move(debugName));
  }

  // min(max(1, processor count), 2): the conversion degree of every parallel read.
  static int32_t GetJsonParseMaxDegreeOfParallelism();
  // The load hook: raises the World's pool minimum to the processor count when it is below, and writes
  // one console line with the processor count, the minimum found and the minimum ensured.
  static void InitIfNeeded();
  // Registers InitIfNeeded with World::RegisterBeforeFirstSceneLoad; the app setup calls it once per
  // World.
  static void RegisterLoadHook();

  // The slicing reader's text routines, those of ParallelJsonText, public for their tests and fuzz
  // target. The index of position col of line (from 1) in json; only a line feed ends a line.
  static int32_t LineColToIndex(std::string_view json, int32_t line, int32_t col);
  // Appends one slice per element object from arrayContentStart on and returns the index just after
  // the closing bracket. Throws InvalidOperationException for a character that cannot start an element
  // or end the array, and for a text that ends inside an element or before the closing bracket.
  static int32_t SliceJsonObjectArrayElementRanges(std::string_view json, int32_t arrayContentStart,
                                                   std::vector<JsonSlice>& output);

 private:
  static std::string SyncText(const std::string& str, StrType strType);

  // The shorter forms' buildResult as form 3's.
  template <class TWrapper, class TElement>
  static SlicedResult<TWrapper, TElement> WithPositions(
      std::function<TWrapper(std::vector<TElement>, const std::string&)> buildResult) {
    return [buildResult = std::move(buildResult)](std::vector<TElement> elements, const std::string& text, int32_t,
                                                  int32_t) { return buildResult(std::move(elements), text); };
  }
  template <class TWrapper, class TElement>
  static SlicedResult<TWrapper, TElement> WithPositions(std::function<TWrapper(std::vector<TElement>)> buildResult) {
    return [buildResult = std::move(buildResult)](std::vector<TElement> elements, const std::string&, int32_t,
                                                  int32_t) { return buildResult(std::move(elements)); };
  }

  // Form 3 once read holds its convert.
  template <class TWrapper, class TElement>
  static Engine::Task<TWrapper> RunSliced(std::string str, StrType strType, std::string arrayPropertyName,
                                          std::shared_ptr<ParallelJsonRead::SlicedRead> read,
                                          std::shared_ptr<std::vector<TElement>> elements,
                                          SlicedResult<TWrapper, TElement> buildResult, std::string debugName) {
    auto result = std::make_shared<std::optional<TWrapper>>();
    read->arrayPropertyName = std::move(arrayPropertyName);
    read->prepare = [elements](int32_t count) { elements->resize(static_cast<size_t>(count)); };
    read->build = [elements, result, buildResult = std::move(buildResult), read = read.get()](int32_t start,
                                                                                             int32_t end) {
      result->emplace(buildResult(std::move(*elements), read->text, start, end));
    };
    return RunParallel(std::move(str), strType, std::move(debugName), "json parse parallel-slice `", read, result);
  }

  // The outer part every parallel reader shares: the timed scope, the text, the pool work.
  template <class TWrapper, class Read>
  static Engine::Task<TWrapper> RunParallel(std::string str, StrType strType, std::string debugName,
                                            std::string titlePrefix, std::shared_ptr<Read> read,
                                            std::shared_ptr<std::optional<TWrapper>> result) {
    LogTimeScope scope(titlePrefix + debugName + "` (wall-clock)", true);
    try {
      // Tasks are named before they are awaited: temporaries in an awaited expression are not safe
      // on every compiler.
      Engine::Task<std::shared_ptr<std::string>> reading = ParallelJsonRead::GetText(std::move(str), strType);
      std::shared_ptr<std::string> text = co_await reading;
      read->text = std::move(*text);
      read->debugName = std::move(debugName);
      Engine::Task<void> running = ParallelJsonRead::Run(read);
      co_await running;
    } catch (...) {
      scope.Dispose();
      throw;
    }
    scope.Dispose();
    co_return std::move(**result);
  }
};
