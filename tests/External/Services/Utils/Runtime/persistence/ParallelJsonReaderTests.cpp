/*
 * Tests the JSON readers that convert the elements of a large array or dictionary on pool threads.
 * One family parses the whole document and then converts; the other first cuts the array's text
 * into element slices and parses those in parallel. Both pass one shared gate before converting,
 * so one read converts at a time, and both hand the elements in document order to a buildResult
 * callback. The tests start reads, step the world until the tasks complete, and compare results,
 * errors, console statistics and the gate's count. After a read the gate must be free again,
 * whether the read succeeded or failed.
 */
#include "External/Services/Utils/Runtime/persistence/ParallelJsonReader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "External/Services/Utils/Runtime/persistence/ParallelJsonReaderShared.hpp"
#include "engine/core/SystemInfo.hpp"
#include "engine/files/Files.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/threads/ThreadPool.hpp"
#include "support/Exceptions.hpp"

namespace {

using StrType = ParallelJsonReader::StrType;
using Slice = ParallelJsonReader::JsonSlice;

struct Record {
  int32_t id = 0;
  std::string name;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("id", self.id);
    v("name", self.name);
  }
};

struct Wrapper {
  std::vector<Record> items;
  int32_t version = 0;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("items", self.items);
    v("version", self.version);
  }
};

// Leaves items out on purpose, so a document whose items member is an object or is absent can
// still be read whole.
struct Versioned {
  int32_t version = 0;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("version", self.version);
  }
};

// Gives each element a nested object and array, so a slicer that stopped at the first closing
// brace would cut it short. Ids equal positions, which lets tests check the order. Records(1) ends
// its only element with "extra":{"x":[1,2]}}.
std::string Records(int32_t count) {
  std::string text = R"({"version":7,"items":[)";
  for (int32_t i = 0; i < count; ++i)
    text += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"name":"n)" + std::to_string(i) +
            R"(","extra":{"x":[1,2]}})";
  return text + "]}";
}

// Uses at(), so an element without id or name throws. ReadSliced() uses value() with defaults
// instead, because the elements of kPartText have neither.
Record ElementOf(const nlohmann::json& node) { return {node.at("id").get<int32_t>(), node.at("name").get<std::string>()}; }

// Positions and element count of a sliced read's buildResult.
struct Sliced {
  std::vector<Record> items;
  // Index of the opening bracket; end is the index just past the closing one. Both are -1 when the
  // member is not found.
  int32_t start = 0;
  int32_t end = 0;
};

// Puts a closing brace and an escaped quotation mark inside a string, nests an object in an array,
// and lets a member follow the array. Each of these would mislead a scan that only counts braces.
const std::string kPartText = R"({"items":[{"a":1}, {"b":"}\"xy"},{"c":[{}]}],"z":1})";

class ParallelJsonReaderTest : public Engine::Testing::WorldTest {
 protected:
  template <class T>
  T Await(Engine::Task<T> task) {
    StepUntil([&] { return task.IsCompleted(); }, 2000, "the read completes");
    return task.Result();
  }
  // Steps the world until the task ends and answers the exception it failed with. A task that
  // succeeded is reported as a test failure and gives an empty reference.
  template <class T>
  Support::ExceptionRef FaultOf(Engine::Task<T> task) {
    StepUntil([&] { return task.IsCompleted(); }, 2000, "the read completes");
    // EXPECT and not ASSERT, since gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(task.IsFaulted());
    try {
      task.Result();
    } catch (...) {
      // The current exception exists only while the handler runs, so it is captured here.
      return Support::ExceptionRef::Current();
    }
    return {};
  }
  std::vector<std::string> Lines(std::string_view prefix) {
    std::vector<std::string> lines;
    for (const auto& entry : console().entries())
      if (entry.message.rfind(prefix, 0) == 0) lines.push_back(entry.message);
    return lines;
  }
  // Runs the slicing reader in its fullest form, whose buildResult also receives the text and the
  // array's positions. The text is kept in builtWithText so a test can check what was passed on.
  Engine::Task<Sliced> ReadSliced(std::string text, std::string member = "items") {
    return ParallelJsonReader::ReadArrayBySlicingThenParseInParallelAsync<Sliced, Record>(
        std::move(text), StrType::Json, std::move(member),
        [](const nlohmann::json& node) { return Record{node.value("id", 0), node.value("name", "")}; },
        [this](std::vector<Record> items, const std::string& text, int32_t start, int32_t end) {
          builtWithText = text;
          return Sliced{std::move(items), start, end};
        },
        "slice");
  }
  // The gate admits one holder, so 1 means that it is free and that no read has kept it.
  int32_t GateCount() { return ParallelJsonReaderShared::Get()->parallelParseGate->CurrentCount(); }

  std::string builtWithText;
};

TEST_F(ParallelJsonReaderTest, TheDegreeIsCappedAtTwoProcessors) {
  // The degree is the processor count up to 2: one processor gives 1, and eight still give 2.
  for (auto [processors, degree] : std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {2, 2}, {8, 2}}) {
    Engine::SystemInfo::set_processorCount(processors);
    EXPECT_EQ(ParallelJsonReader::GetJsonParseMaxDegreeOfParallelism(), degree);
  }
}

TEST_F(ParallelJsonReaderTest, WholeReadsSyncAsyncAndFromAFile) {
  std::string text = Records(3);
  EXPECT_EQ(ParallelJsonReader::DeserializeObjectFaster<Wrapper>(text).items.size(), 3u);
  EXPECT_EQ(ParallelJsonReader::ReadFromJsonSync<Wrapper>(text, StrType::Json, "sync").version, 7);
  std::string path = (dataFolder() / "records.json").string();
  ASSERT_TRUE(Engine::Files::WriteAllText(path, text));
  // With FilePath the first argument is the path, and the reader loads the text itself.
  EXPECT_EQ(ParallelJsonReader::ReadFromJsonSync<Wrapper>(path, StrType::FilePath, "file").items[2].name, "n2");
  Wrapper read = Await(ParallelJsonReader::ReadFromJsonAsync<Wrapper>(path, StrType::FilePath, "async"));
  EXPECT_EQ(read.items[1].id, 1);
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "json parse async `async`"));
  // The synchronous reader throws to its caller, whereas the asynchronous ones report through a
  // faulted task, as the missing file below does.
  EXPECT_THROW(ParallelJsonReader::ReadFromJsonSync<Wrapper>("{\"items\":[", StrType::Json, "bad"),
               Engine::Json::JsonError);
  FaultOf(ParallelJsonReader::ReadFromJsonAsync<Wrapper>((dataFolder() / "none.json").string(),
                                                         StrType::FilePath, "missing"));
}

TEST_F(ParallelJsonReaderTest, AnUndefinedStrTypeFailsEveryReaderWithAnExhaustiveMatchFailure) {
  // Matches neither Json nor FilePath, so each reader has to reject it explicitly instead of
  // taking one of the two as a default.
  auto bad = static_cast<StrType>(2);
  EXPECT_THROW(ParallelJsonReader::ReadFromJsonSync<Wrapper>("{}", bad, "x"), Support::ExhaustiveMatchException);
  auto isMatchFailure = [](const Support::ExceptionRef& error) {
    return error.As<Support::ExhaustiveMatchException>() != nullptr;
  };
  EXPECT_TRUE(isMatchFailure(FaultOf(ParallelJsonReader::ReadFromJsonAsync<Wrapper>("{}", bad, "x"))));
  EXPECT_TRUE(isMatchFailure(FaultOf(ParallelJsonReader::ReadArrayInParallelAsync<Wrapper, Record>(
      "{}", bad, "items", [](std::vector<Record>) { return Wrapper{}; }, "x"))));
  EXPECT_TRUE(isMatchFailure(FaultOf(ParallelJsonReader::ReadDictionaryInParallelAsync<Wrapper, Record>(
      "{}", bad, [](Support::Dictionary<std::string, Record>) { return Wrapper{}; }, "x"))));
  EXPECT_TRUE(isMatchFailure(FaultOf(ParallelJsonReader::ReadArrayBySlicingThenParseInParallelAsync<Wrapper, Record>(
      "{}", bad, "items", ElementOf, [](std::vector<Record>) { return Wrapper{}; }, "x"))));
}

TEST_F(ParallelJsonReaderTest, TheArrayReaderConvertsInOrderAndWritesItsStatistics) {
  Wrapper read = Await(ParallelJsonReader::ReadArrayInParallelAsync<Wrapper, Record>(
      Records(500), StrType::Json, "items",
      [](std::vector<Record> items) { return Wrapper{std::move(items), -1}; }, "records"));
  ASSERT_EQ(read.items.size(), 500u);
  // The elements may be converted on two threads, yet each must land at its own position.
  for (int32_t i = 0; i < 500; ++i) EXPECT_EQ(read.items[static_cast<size_t>(i)].id, i);
  auto lines = Lines("----[json-parallel:records]");
  ASSERT_EQ(lines.size(), 1u);
  // Only the length and the times vary between runs, so they are matched as digits while the
  // element count is exact.
  EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(----\[json-parallel:records\] len=\d+ elements=500 )"
                                                     R"(parse=\d+ms wait=\d+ms parallelFor=\d+ms ctor=\d+ms total=\d+ms)")))
      << lines[0];
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "json parse parallel `records` (wall-clock)"));
  EXPECT_EQ(GateCount(), 1);
}

TEST_F(ParallelJsonReaderTest, AMemberThatIsNoArrayFallsBackToTheWholeDocumentWithoutTheGate) {
  // In the first text the member is an object, in the second it is absent; both take the same
  // fallback.
  for (std::string text : {R"({"version":3,"items":{"id":1}})", R"({"version":3})"}) {
    // Lines() looks through the whole console, so the line of the previous round has to go first.
    console().Clear();
    bool built = false;
    auto task = ParallelJsonReader::ReadArrayInParallelAsync<Versioned, Record>(
        text, StrType::Json, "items",
        [&built](std::vector<Record>) {
          built = true;
          return Versioned{};
        },
        "fb");
    EXPECT_EQ(Await(task).version, 3);
    // The fallback reads the document straight into the result type, so buildResult is never
    // called.
    EXPECT_FALSE(built);
    auto lines = Lines("----[json-parallel:fb]");
    ASSERT_EQ(lines.size(), 1u);
    // This form has no wait or parallelFor figures, as the gate and the parallel phase are
    // skipped.
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(----\[json-parallel:fb\] len=\d+ parse=\d+ms FALLBACK total=\d+ms)")))
        << lines[0];
  }
}

TEST_F(ParallelJsonReaderTest, AnEmptyArrayStillTakesAndReleasesTheGate) {
  auto gate = ParallelJsonReaderShared::Get()->parallelParseGate;
  // The gate is free at this point, so the wait completes at once and the test itself becomes the
  // holder.
  Engine::Task<void> holder = gate->WaitAsync();
  ASSERT_TRUE(holder.IsCompleted());
  // An empty array cannot give 99, so 0 afterwards proves that the callback ran.
  size_t builtWith = 99;
  auto task = ParallelJsonReader::ReadArrayInParallelAsync<Wrapper, Record>(
      R"({"items":[]})", StrType::Json, "items",
      [&builtWith](std::vector<Record> items) {
        builtWith = items.size();
        return Wrapper{};
      },
      "empty");
  // Several frames give the read time to parse and reach the gate, where it must stay even with
  // nothing to convert.
  StepFrames(5);
  EXPECT_FALSE(task.IsCompleted());  // waiting for the gate we hold
  // Without this release the read could never complete and the Await() below would run into its
  // limit.
  gate->Release();
  Await(task);
  EXPECT_EQ(builtWith, 0u);
  EXPECT_EQ(GateCount(), 1);
  EXPECT_EQ(Lines("----[json-parallel:empty] len=12 elements=0 ").size(), 1u);
}

TEST_F(ParallelJsonReaderTest, TheDictionaryReaderKeepsDocumentOrderAndTheLaterOfEqualNames) {
  std::vector<std::pair<std::string, int32_t>> seen;
  auto build = [&seen](Support::Dictionary<std::string, Record> records) {
    for (const auto& [key, value] : records) seen.emplace_back(key, value.id);
    return Wrapper{};
  };
  Await(ParallelJsonReader::ReadDictionaryInParallelAsync<Wrapper, Record>(
      R"({"zeta":{"id":1},"alpha":{"id":2},"zeta":{"id":3},"mid":{"id":4}})", StrType::Json, build, "dict"));
  // The repeated zeta keeps the place of its first appearance but takes the value of the last, so
  // its id is 3 and not 1.
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int32_t>>{{"zeta", 3}, {"alpha", 2}, {"mid", 4}}));
  // The same callback appends to seen in each read, so the earlier pairs are dropped before the
  // empty one.
  seen.clear();
  Await(ParallelJsonReader::ReadDictionaryInParallelAsync<Wrapper, Record>("{}", StrType::Json, build, "none"));
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(Lines("----[json-parallel:none] len=2 elements=0 ").size(), 1u);
  // An array as root has no members, so the dictionary reader fails the read.
  FaultOf(ParallelJsonReader::ReadDictionaryInParallelAsync<Wrapper, Record>("[1]", StrType::Json, build, "array"));
}

// Conversion phases of reads started together never overlap, whichever reader runs them.
TEST_F(ParallelJsonReaderTest, OneConversionPhaseRunsAtATimeAcrossConcurrentReads) {
  std::mutex mutex;
  std::map<int32_t, std::pair<int64_t, int64_t>> phases;  // read -> first start, last end
  auto now = [] { return std::chrono::steady_clock::now().time_since_epoch().count(); };
  auto record = [&](int32_t read, const nlohmann::json& node) {
    int64_t start = now();
    // Stretches each conversion so that overlapping phases would show. It sleeps outside the lock,
    // which leaves conversions within one read free to run side by side.
    std::this_thread::sleep_for(std::chrono::microseconds(300));
    int64_t end = now();
    std::lock_guard lock(mutex);
    auto [it, fresh] = phases.try_emplace(read, start, end);
    // Widens the read's span to the earliest start and the latest end seen so far, since its
    // conversions may finish in any order.
    if (!fresh) it->second = {std::min(it->second.first, start), std::max(it->second.second, end)};
    return Record{node.value("id", 0), ""};
  };
  std::vector<Engine::Task<Wrapper>> reads;
  // All four reads are started before any is awaited, so they compete for the gate. Each converter
  // captures r by value to record under its own read.
  for (int32_t r = 0; r < 4; ++r)
    reads.push_back(ParallelJsonReader::ReadArrayBySlicingThenParseInParallelAsync<Wrapper, Record>(
        Records(40), StrType::Json, "items", [&record, r](const nlohmann::json& node) { return record(r, node); },
        [](std::vector<Record> items) { return Wrapper{std::move(items), 0}; }, "concurrent"));
  for (auto& read : reads) EXPECT_EQ(Await(read).items.size(), 40u);
  ASSERT_EQ(phases.size(), 4u);
  std::vector<std::pair<int64_t, int64_t>> spans;
  for (const auto& [read, span] : phases) spans.push_back(span);
  std::sort(spans.begin(), spans.end());
  // With the spans sorted by start, comparing neighbours is enough: if each ends before the next
  // begins, no two overlap.
  for (size_t i = 1; i < spans.size(); ++i) EXPECT_LE(spans[i - 1].second, spans[i].first);
}

TEST_F(ParallelJsonReaderTest, AThrowingBuildResultFailsItsReadAndTheNextOneStillGetsTheGate) {
  // This read and the two after it are all started before any is awaited, so the good one can
  // finish only if both failures give the gate back.
  auto failing = ParallelJsonReader::ReadArrayInParallelAsync<Wrapper, Record>(
      Records(5), StrType::Json, "items",
      [](std::vector<Record>) -> Wrapper { throw std::runtime_error("buildResult failed"); }, "throws");
  // The braces of the second element balance, so slicing accepts it. Only parsing that slice
  // fails, once conversion is under way.
  auto badElement = ParallelJsonReader::ReadArrayBySlicingThenParseInParallelAsync<Wrapper, Record>(
      R"({"items":[{"id":1,"name":"a"},{"id":}]})", StrType::Json, "items", ElementOf,
      [](std::vector<Record> items) { return Wrapper{std::move(items), 0}; }, "bad element");
  auto next = ParallelJsonReader::ReadArrayInParallelAsync<Wrapper, Record>(
      Records(5), StrType::Json, "items", [](std::vector<Record> items) { return Wrapper{std::move(items), 1}; },
      "next");
  EXPECT_EQ(std::string(FaultOf(failing).get()->what()), "buildResult failed");
  auto elementError = FaultOf(badElement);
  EXPECT_TRUE(elementError.As<Engine::Json::JsonError>()) << elementError.ToString();
  EXPECT_EQ(Await(next).items.size(), 5u);
  EXPECT_EQ(GateCount(), 1);
}

TEST_F(ParallelJsonReaderTest, TheScannerCutsThePartsTextIntoItsSlices) {
  // Pins the length the positions below are counted from.
  ASSERT_EQ(kPartText.size(), 51u);
  std::vector<Slice> slices;
  // The first element starts at 10, right after the bracket at 9. The last one covers 33 to 42 and
  // the closing bracket is at 43, so the answer is 44, the index just past it. A slice is a start
  // and a length: {19, 13} covers 19 to 31.
  EXPECT_EQ(ParallelJsonReader::SliceJsonObjectArrayElementRanges(kPartText, 10, slices), 44);
  EXPECT_EQ(slices, (std::vector<Slice>{{10, 7}, {19, 13}, {33, 10}}));
  // The two backslashes form one escaped backslash, so the quotation mark after them closes the
  // string and the element ends at 20.
  std::string backslash = R"({"items":[{"a":"x\\"},{"b":"}"}]})";
  slices.clear();
  EXPECT_EQ(ParallelJsonReader::SliceJsonObjectArrayElementRanges(backslash, 10, slices), 32);
  EXPECT_EQ(slices, (std::vector<Slice>{{10, 11}, {22, 9}}));
  slices.clear();
  // Here three backslashes stand before the quotation mark. The third escapes it, so the brace
  // behind it is still inside the string and the element is 13 long.
  std::string escapedQuote = R"({"items":[{"a":"\\\"}"},{"b":1}]})";
  EXPECT_EQ(ParallelJsonReader::SliceJsonObjectArrayElementRanges(escapedQuote, 10, slices), 32);
  EXPECT_EQ(slices, (std::vector<Slice>{{10, 13}, {24, 7}}));
  slices.clear();
  EXPECT_EQ(ParallelJsonReader::SliceJsonObjectArrayElementRanges(R"({"items":[]})", 10, slices), 11);
  EXPECT_TRUE(slices.empty());
}

TEST_F(ParallelJsonReaderTest, TheSlicingReaderHandsBuildResultTheArraysPositions) {
  Sliced read = Await(ReadSliced(kPartText));
  EXPECT_EQ(read.items.size(), 3u);
  EXPECT_EQ(read.start, 9);
  EXPECT_EQ(read.end, 44);
  EXPECT_EQ(builtWithText, kPartText);
  auto lines = Lines("---[json-parallel-slice:slice]");
  ASSERT_EQ(lines.size(), 1u);
  // At most two threads may be used, matching the cap on the degree.
  EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(---\[json-parallel-slice:slice\] len=51 elements=3 )"
                                                     R"(find=\d+ms slice=\d+ms wait=\d+ms parallelFor=\d+ms )"
                                                     R"(ctor=\d+ms total=\d+ms threadsUsed=[12]/\d+)")))
      << lines[0];
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "json parse parallel-slice `slice` (wall-clock)"));

  // The brackets are at 9 and 10, so even an empty array gives real positions and not -1.
  Sliced empty = Await(ReadSliced(R"({"items":[]})"));
  EXPECT_EQ(empty.start, 9);
  EXPECT_EQ(empty.end, 11);
  EXPECT_EQ(Lines("---[json-parallel-slice:slice] len=12 elements=0 ").size(), 1u);
}

TEST_F(ParallelJsonReaderTest, TheShorterFormsPassOnWhatTheirBuildResultTakes) {
  // A buildResult with two parameters gets the elements and the full document text, not just the
  // text of the array. The form below takes the elements alone.
  auto withText = ParallelJsonReader::ReadArrayBySlicingThenParseInParallelAsync<std::string, Record>(
      kPartText, StrType::Json, "items", [](const nlohmann::json&) { return Record{}; },
      [](std::vector<Record> items, const std::string& text) { return std::to_string(items.size()) + text; }, "two");
  EXPECT_EQ(Await(withText), "3" + kPartText);
  auto elementsOnly = ParallelJsonReader::ReadArrayBySlicingThenParseInParallelAsync<size_t, Record>(
      Records(3), StrType::Json, "items", ElementOf, [](std::vector<Record> items) { return items.size(); }, "one");
  EXPECT_EQ(Await(elementsOnly), 3u);
}

TEST_F(ParallelJsonReaderTest, AMemberNotFoundBuildsFromAnEmptyArrayWithAWarning) {
  // The member is missing, sits one level too deep, is an object, or lies under a root that is an
  // array. Only an array held directly by a root object counts.
  for (std::string text : {R"({"other":[{}]})", R"({"a":{"items":[{}]}})", R"({"items":{"id":1}})",
                           R"([{"items":[{}]}])"}) {
    console().Clear();
    Sliced read = Await(ReadSliced(text));
    EXPECT_TRUE(read.items.empty()) << text;
    EXPECT_EQ(read.start, -1);
    EXPECT_EQ(read.end, -1);
    // buildResult still runs and receives the whole text, so a caller can build a result without
    // the array.
    EXPECT_EQ(builtWithText, text);
    EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Warning,
                                   "---[json-parallel-slice:slice] property 'items' not found - returning empty. len=" +
                                       std::to_string(text.size())))
        << text;
    // The warning carries the same tag, so the prefix includes len= to look for the statistics
    // line only.
    EXPECT_TRUE(Lines("---[json-parallel-slice:slice] len=").empty());
  }
}

TEST_F(ParallelJsonReaderTest, BadArrayTextFailsTheReadBeforeAnyConversion) {
  // Atomic because the converter may run on pool threads.
  std::atomic<int32_t> converted{0};
  auto read = [&](std::string text) {
    return FaultOf(ParallelJsonReader::ReadArrayBySlicingThenParseInParallelAsync<Wrapper, Record>(
        std::move(text), StrType::Json, "items",
        [&converted](const nlohmann::json& node) {
          ++converted;
          return ElementOf(node);
        },
        [](std::vector<Record> items) { return Wrapper{std::move(items), 0}; }, "bad"));
  };
  // The first element covers 10 to 16 and the comma is at 17, so the stray 2 is at 18. That
  // element was already cut but is not converted, because slicing has to finish first.
  EXPECT_EQ(read(R"({"items":[{"a":1},2]})").get()->what(),
            std::string("SliceJsonObjectArrayElements: expected '{' or ']' at index 18, found '2'"));
  // The first element covers 10 to 27, so the unfinished one starts at 29. The message gives where
  // the element begins, not where the text stops.
  EXPECT_EQ(read(R"({"items":[{"id":1,"name":""},{"id":2,)").get()->what(),
            std::string("SliceJsonObjectArrayElements: the text ends inside the element at index 29"));
  // Here the last element is complete and only the bracket is missing, so the index is the text's
  // length, 28.
  EXPECT_EQ(read(R"({"items":[{"id":1,"name":""})").get()->what(),
            std::string("SliceJsonObjectArrayElements: the text ends at index 28 before the array's closing ']'"));
  // The colon missing after x breaks the search for items before any slicing.
  EXPECT_TRUE(read(R"({"x" 1, "items":[]})").As<Engine::Json::JsonError>());
  EXPECT_EQ(converted.load(), 0);
  EXPECT_EQ(GateCount(), 1);
  // Text after the closing bracket is never read.
  EXPECT_EQ(Await(ReadSliced(R"({"items":[{"id":4}],,, oops)")).items.at(0).id, 4);
}

TEST_F(ParallelJsonReaderTest, ElementsConvertInChunksOfSixtyFourOneAfterTheOther) {
  std::mutex mutex;
  // A counter used as a clock: each tick is distinct, so the order of events does not depend on a
  // timer's resolution.
  std::atomic<int64_t> clock{0};
  // Sized in advance, one place per element. Each conversion writes only the place of its own id,
  // so the writes need no lock.
  std::vector<std::pair<int64_t, int64_t>> spans(130);
  // 130 elements make two full chunks and a rest of two: 0 to 63, 64 to 127, and 128 to 129.
  auto task = ParallelJsonReader::ReadArrayBySlicingThenParseInParallelAsync<Wrapper, Record>(
      Records(130), StrType::Json, "items",
      [&](const nlohmann::json& node) {
        int64_t start = ++clock;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        auto id = node.at("id").get<size_t>();
        spans[id] = {start, ++clock};
        return ElementOf(node);
      },
      [](std::vector<Record> items) { return Wrapper{std::move(items), 0}; }, "chunks");
  EXPECT_EQ(Await(task).items.size(), 130u);
  auto lastEnd = [&](size_t from, size_t to) {
    int64_t end = 0;
    for (size_t i = from; i < to; ++i) end = std::max(end, spans[i].second);
    return end;
  };
  auto firstStart = [&](size_t from, size_t to) {
    // Starts at the largest value so that the first span compared replaces it.
    int64_t start = INT64_MAX;
    for (size_t i = from; i < to; ++i) start = std::min(start, spans[i].first);
    return start;
  };
  // The latest end in one chunk comes before the earliest start in the next. Nothing is claimed
  // about the order inside a chunk.
  EXPECT_LT(lastEnd(0, 64), firstStart(64, 128));
  EXPECT_LT(lastEnd(64, 128), firstStart(128, 130));
}

// The converter of the parsed element and the converter of its nlohmann node give the same elements,
// or fail the read with the same error, over good and bad elements.
TEST_F(ParallelJsonReaderTest, TheElementConverterReadsAsTheNodeConverterDoes) {
  // Turns a read into one string, either its elements or its error with the message, so that both
  // converters can be compared with a single equality whether they succeed or fail.
  auto read = [&](const std::string& text, Engine::Json::ReadMode mode, bool elements) {
    auto build = [](std::vector<Record> items, const std::string&, int32_t start, int32_t end) {
      return Sliced{std::move(items), start, end};
    };
    auto task = elements
                    ? ParallelJsonReader::ReadArrayBySlicingThenParseInParallelAsync<Sliced, Record>(
                          text, StrType::Json, "items",
                          [mode](const Engine::Json::Element& element) {
                            return Engine::Json::ToObject<Record>(element, mode);
                          },
                          build, "element")
                    : ParallelJsonReader::ReadArrayBySlicingThenParseInParallelAsync<Sliced, Record>(
                          text, StrType::Json, "items",
                          [mode](const nlohmann::json& node) { return Engine::Json::ToObject<Record>(node, mode); },
                          build, "node");
    StepUntil([&] { return task.IsCompleted(); }, 2000, "the read completes");
    if (!task.IsFaulted()) {
      std::string outcome;
      for (const Record& record : task.Result().items) outcome += std::to_string(record.id) + ":" + record.name + ";";
      return outcome;
    }
    try {
      task.Result();
    } catch (const Engine::Json::JsonError& error) {
      return std::string("JsonError ") + error.what();
    } catch (const std::exception& error) {
      return std::string("other ") + error.what();
    }
    return std::string("unknown");
  };
  // The two nesting depths, 300 and 600, sit in a member Record does not have. Whatever is decided
  // about the depth, both converters have to decide it alike.
  std::string deep = R"({"id":1,"x":)" + std::string(300, '[') + std::string(300, ']') + "}";
  std::string tooDeep = R"({"id":1,"x":)" + std::string(600, '[') + std::string(600, ']') + "}";
  // Among the cases are the values just outside the Int32 range, 2147483648 and -2147483649, as
  // well as fractions, repeated members, numbers too large for a double, invalid UTF-8 and an
  // element without a value.
  for (const std::string& elements : std::vector<std::string>{
           R"({"id":1,"name":"a"},{"id":2,"name":"b\u00e9"},{"name":"only a name"},{})",
           R"({"id":"1"})", R"({"id":1.5})", R"({"id":2147483648})", R"({"id":-2147483649})", R"({"name":["x"]})",
           R"({"id":1,"extra":{"deep":[1,2]},"zz":0,"aa":0})", R"({"id":1,"id":2})", R"({"id":"no","id":3})",
           R"({"id":123456789012345678901234567890})", R"({"id":1e400})", "{\"name\":\"\xff\xfe\"}",
           "{\"name\":\"\xed\xa0\x80\"}", R"({"id":})", deep, tooDeep}) {
    std::string text = R"({"items":[)" + elements + "]}";
    for (Engine::Json::ReadMode mode : {Engine::Json::ReadMode::Lenient, Engine::Json::ReadMode::Strict}) {
      std::string node = read(text, mode, false);
      EXPECT_EQ(read(text, mode, true), node) << text.substr(0, 100);
      EXPECT_EQ(node.rfind("other", 0), std::string::npos) << node;
    }
  }
  // More than two chunks of 64, so the comparison also covers elements converted in different
  // chunks.
  std::string many = Records(130);
  EXPECT_EQ(read(many, Engine::Json::ReadMode::Lenient, true), read(many, Engine::Json::ReadMode::Lenient, false));
  // These two fix actual outcomes. Comparing the converters with each other alone would also pass
  // if both were wrong in the same way.
  EXPECT_EQ(read(R"({"items":[{"id":1,"name":"a"}]})", Engine::Json::ReadMode::Strict, true), "1:a;");
  EXPECT_EQ(read(R"({"items":[{"id":"x"}]})", Engine::Json::ReadMode::Strict, true),
            "JsonError The member 'id' expects Int32 but holds a string.");
  EXPECT_EQ(GateCount(), 1);
}

// The array and dictionary readers convert the parsed values themselves; they give what converting
// the nlohmann nodes of the same text gives, or fail with the same error.
TEST_F(ParallelJsonReaderTest, TheCollectionReadersConvertAsTheNodesOfTheTextDo) {
  // Awaits any kind of read and describes it as text. describe must answer a string, so that a
  // success and a failure have the same type.
  auto outcome = [&](auto task, auto describe) {
    StepUntil([&] { return task.IsCompleted(); }, 2000, "the read completes");
    if (!task.IsFaulted()) return describe(task.Result());
    try {
      task.Result();
    } catch (const Engine::Json::JsonError& error) {
      return std::string("JsonError ") + error.what();
    }
    return std::string("other");
  };
  auto describeRecords = [](const std::vector<Record>& records) {
    std::string text;
    for (const Record& record : records) text += std::to_string(record.id) + ":" + record.name + ";";
    return text;
  };
  // What the nodes give: each converted by ToObject, the first fault failing the whole read.
  auto fromNodes = [&](const std::vector<std::pair<std::string, nlohmann::json>>& nodes) {
    std::string text;
    try {
      for (const auto& [name, node] : nodes) {
        Record record = Engine::Json::ToObject<Record>(node);
        text += name + "=" + std::to_string(record.id) + ":" + record.name + ";";
      }
    } catch (const Engine::Json::JsonError& error) {
      // The text gathered so far is dropped: one bad element fails the whole read, and the
      // expected outcome is the error alone.
      return std::string("JsonError ") + error.what();
    }
    return text;
  };
  for (const std::string& elements : std::vector<std::string>{
           R"({"id":1,"name":"a"},{"id":2,"name":"b\u00e9","more":[1]},{})", R"({"id":"1"})", R"({"id":1.5})",
           R"({"id":1,"id":2})", R"({"id":4294967296})", R"({"id":123456789012345678901234567890})",
           R"({"name":{"x":1}})"}) {
    std::string text = R"({"version":1,"items":[)" + elements + "]}";
    std::vector<std::pair<std::string, nlohmann::json>> nodes;
    Engine::Json::ParseResult parsed = Engine::Json::Parse(text);
    for (const nlohmann::json& node : parsed.document().at("items")) nodes.emplace_back("", node);
    std::string expected = fromNodes(nodes);
    // fromNodes() writes a name and an equals sign before each record, which array elements do not
    // have. On success the expectation is built again without them; an error is kept as it is.
    if (expected.rfind("JsonError", 0) != 0) {
      expected.clear();
      for (const auto& [name, node] : nodes) expected += describeRecords({Engine::Json::ToObject<Record>(node)});
    }
    EXPECT_EQ(outcome(ParallelJsonReader::ReadArrayInParallelAsync<Wrapper, Record>(
                          text, StrType::Json, "items",
                          [](std::vector<Record> items) { return Wrapper{std::move(items), 0}; }, "array"),
                      [&](const Wrapper& wrapper) { return describeRecords(wrapper.items); }),
              expected)
        << text;

    std::vector<Slice> slices;
    // The text before the elements is 22 characters long, with the bracket at 21, so the first
    // element starts at 22.
    ParallelJsonReader::SliceJsonObjectArrayElementRanges(text, 22, slices);
    std::string first = text.substr(static_cast<size_t>(slices.at(0).start()), static_cast<size_t>(slices[0].length()));
    // Uses the first array element again as a dictionary value, between two members named z. The
    // later z holds 5, and the reader has to treat the repetition as the ordered parse does.
    std::string dictionary = R"({"z":{"id":9},"first":)" + first + R"(,"z":{"id":5}})";
    std::vector<std::pair<std::string, nlohmann::json>> members;
    // Parsed in document order, because the outcome string lists the members in the order they are
    // met.
    Engine::Json::OrderedParseResult ordered = Engine::Json::ParseOrdered(dictionary);
    for (const auto& [name, value] : ordered.document().items())
      members.emplace_back(name, nlohmann::json(value));
    EXPECT_EQ(outcome(ParallelJsonReader::ReadDictionaryInParallelAsync<std::string, Record>(
                          dictionary, StrType::Json,
                          [](Support::Dictionary<std::string, Record> records) {
                            std::string text;
                            for (const auto& [key, value] : records)
                              text += key + "=" + std::to_string(value.id) + ":" + value.name + ";";
                            return text;
                          },
                          "dictionary"),
                      [](const std::string& text) { return text; }),
              fromNodes(members))
        << dictionary;
  }
  // A repeated array member: the later one, as the node of the text holds.
  EXPECT_EQ(outcome(ParallelJsonReader::ReadArrayInParallelAsync<Wrapper, Record>(
                        R"({"items":[{"id":1}],"version":2,"items":[{"id":2},{"id":3}]})", StrType::Json, "items",
                        [](std::vector<Record> items) { return Wrapper{std::move(items), 0}; }, "twice"),
                    [&](const Wrapper& wrapper) { return describeRecords(wrapper.items); }),
            "2:;3:;");
  // The whole document read instead, and texts that are no object or no JSON.
  std::string wrongWhole = R"({"version":"x","items":{}})";
  std::string wholeFault;
  try {
    Engine::Json::ToObject<Versioned>(Engine::Json::Parse(wrongWhole).document());
  } catch (const Engine::Json::JsonError& error) {
    wholeFault = std::string("JsonError ") + error.what();
  }
  EXPECT_EQ(outcome(ParallelJsonReader::ReadArrayInParallelAsync<Versioned, Record>(
                        wrongWhole, StrType::Json, "items", [](std::vector<Record>) { return Versioned{}; }, "fallback"),
                    [](const Versioned& read) { return std::to_string(read.version); }),
            wholeFault);
  // Fixes the message itself; otherwise wholeFault would stay empty if the direct read did not
  // throw.
  EXPECT_EQ(wholeFault, "JsonError The member 'version' expects Int32 but holds a string.");
  for (std::string text : {"[1]", "{\"items\":[", "{\"a\":\"\xff\"}"}) {
    Engine::Json::ParseResult parsed = Engine::Json::Parse(text);
    // Only [1] parses, and it fails for its root. The truncated text and the invalid UTF-8 fail in
    // the parser, whose message is expected unchanged.
    std::string expected = parsed.ok() ? "JsonError The JSON root is not an object."
                                       : "JsonError " + parsed.failure().message;
    EXPECT_EQ(outcome(ParallelJsonReader::ReadArrayInParallelAsync<Wrapper, Record>(
                          text, StrType::Json, "items", [](std::vector<Record>) { return Wrapper{}; }, "bad"),
                      [](const Wrapper&) { return std::string("read"); }),
              expected);
    EXPECT_EQ(outcome(ParallelJsonReader::ReadDictionaryInParallelAsync<Wrapper, Record>(
                          text, StrType::Json, [](Support::Dictionary<std::string, Record>) { return Wrapper{}; },
                          "bad"),
                      [](const Wrapper&) { return std::string("read"); }),
              expected);
  }
  EXPECT_EQ(GateCount(), 1);
}

TEST_F(ParallelJsonReaderTest, LineColToIndexCountsOnlyLineFeeds) {
  std::string text = "{\n  \"items\": [";
  EXPECT_EQ(ParallelJsonReader::LineColToIndex(text, 2, 12), 14);
  EXPECT_EQ(ParallelJsonReader::LineColToIndex(text, 1, 7), 7);
  EXPECT_EQ(ParallelJsonReader::LineColToIndex("a\r\nb", 2, 1), 4);
  EXPECT_EQ(ParallelJsonReader::LineColToIndex("ab", 5, 1), 3);
  EXPECT_EQ(Await(ReadSliced("{\r\n  \"items\": [ {\"id\": 5}\n ]}")).items.at(0).id, 5);
}

TEST_F(ParallelJsonReaderTest, TheLoadHookRaisesThePoolMinimumToTheProcessorCount) {
  // Set before the hook runs, since the hook takes the processor count as the minimum to ensure.
  Engine::SystemInfo::set_processorCount(16);
  // Read before the hook changes it, because the log line reports the earlier minimum.
  int32_t before = world().threadPool().minThreads();
  ParallelJsonReader::RegisterLoadHook();
  // Registering alone changes nothing; the hook runs with the callbacks that precede the first
  // scene load.
  world().RunBeforeFirstSceneLoad();
  EXPECT_EQ(world().threadPool().minThreads(), 16);
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "processorCount=16 minWorkerThreads=" +
                                                                std::to_string(before) + " ensuredMinWorkerThreads=16"));
  Engine::SystemInfo::set_processorCount(6);
  ParallelJsonReader::InitIfNeeded();
  // The minimum is only ever raised here: 6 is below the present 16, so the pool keeps 16. The log
  // still names 6, the count asked for and not the pool's resulting minimum.
  EXPECT_EQ(world().threadPool().minThreads(), 16);
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "processorCount=6 minWorkerThreads=16 ensuredMinWorkerThreads=6"));
}

}  // namespace
