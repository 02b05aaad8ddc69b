#include "External/Services/Utils/Runtime/persistence/ParallelJsonRead.hpp"

#include <atomic>
#include <chrono>
#include <limits>
#include <mutex>
#include <set>
#include <thread>

#include "External/Services/Utils/Runtime/persistence/ParallelJsonReader.JsonSlice.hpp"
#include "External/Services/Utils/Runtime/persistence/ParallelJsonReaderShared.hpp"
#include "External/Services/Utils/Runtime/persistence/ParallelJsonText.hpp"
#include "engine/async/RunOnPool.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/SystemInfo.hpp"
#include "engine/core/World.hpp"
#include "engine/files/Files.hpp"
#include "engine/json/ElementDocument.hpp"
#include "engine/json/FastParse.hpp"
#include "engine/json/JsonError.hpp"
#include "engine/json/Tokenizer.hpp"
#include "engine/threads/ThreadPool.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace ParallelJsonRead {
namespace {

using Clock = std::chrono::steady_clock;

// Whole milliseconds, truncated.
class Stopwatch {
 public:
  void Start() { start_ = Clock::now(); }
  void Stop() { elapsed_ += Clock::now() - start_; }
  int64_t ms() const { return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed_).count(); }

 private:
  Clock::time_point start_;
  Clock::duration elapsed_{};
};

// What a read needs of the main thread, taken there before the pool work starts. The shared state
// is held weakly: a continuation parked on its gate must not keep the gate alive.
struct ReadContext {
  std::weak_ptr<ParallelJsonReaderShared> shared;
  std::weak_ptr<Engine::ThreadPool> pool;
  int32_t processorCount = 1;

  static ReadContext Take() {
    return {ParallelJsonReaderShared::Get(), Engine::World::current().sharedThreadPool(),
            Engine::SystemInfo::processorCount()};
  }
  std::shared_ptr<ParallelJsonReaderShared> Shared() const {
    auto strong = shared.lock();
    if (!strong) throw Support::InvalidOperationException("The engine context of the read has ended.");
    return strong;
  }
  // One parallel loop per chunkSize indexes, one after the other.
  void ParallelFor(int32_t begin, int32_t end, int32_t chunkSize, const std::function<void(int32_t)>& body) const {
    auto strong = pool.lock();
    if (!strong) throw Support::InvalidOperationException("The thread pool has gone.");
    strong->ParallelForInChunks(begin, end, chunkSize, Shared()->parallelOpts.maxDegreeOfParallelism, body);
  }
};

int32_t Length(const std::string& text) { return static_cast<int32_t>(text.size()); }

const char* const kRootNotObject = "The JSON root is not an object.";

// Releases the gate when the conversion phase ends, also by an exception.
class GateHold {
 public:
  explicit GateHold(const ReadContext& context) : shared_(context.Shared()) {}
  GateHold(const GateHold&) = delete;
  GateHold& operator=(const GateHold&) = delete;
  ~GateHold() { shared_->parallelParseGate->Release(); }

 private:
  std::shared_ptr<ParallelJsonReaderShared> shared_;
};

// Waits for the gate without blocking, then runs phase on a pool thread holding it; the phase's
// outcome, or its exception, resolves the read.
void AfterGate(const ReadContext& context, const Engine::PoolResolver<void>& done,
               std::function<void()> phase) {
  context.Shared()->parallelParseGate->WaitOnPool([done, phase = std::move(phase)] {
    try {
      phase();
      done.Resolve();
    } catch (...) {
      done.Fail(Support::ExceptionRef::Current());
    }
  });
}

// The ids of the threads that converted elements of one read.
class ThreadIdSet {
 public:
  // Adds the calling thread's id; after its first call on a thread it takes no lock.
  void AddCurrentThread() {
    thread_local uint64_t addedTo = 0;
    if (addedTo == serial_) return;
    addedTo = serial_;
    std::lock_guard lock(mutex_);
    ids_.insert(std::this_thread::get_id());
  }
  int32_t Count() const {
    std::lock_guard lock(mutex_);
    return static_cast<int32_t>(ids_.size());
  }

 private:
  static uint64_t NextSerial() {
    static std::atomic<uint64_t> last{0};
    return ++last;
  }

  const uint64_t serial_ = NextSerial();  // tells this set from earlier ones at the same address
  mutable std::mutex mutex_;
  std::set<std::thread::id> ids_;
};

// What the steps of one read measure, for its closing line: each reader times the steps it has.
struct ReadStatistics {
  Stopwatch total, parse, find, slice, wait, loop, ctor;
  int32_t elements = 0;
  ThreadIdSet threads;
};

// Converts the elements in parallel while holding the gate.
template <class Steps>
void ConvertInParallel(const ReadContext& context, typename Steps::Read& read, typename Steps::Elements& elements,
                       ReadStatistics& statistics) {
  GateHold hold(context);
  statistics.loop.Start();
  context.ParallelFor(0, statistics.elements, Steps::ChunkSize(statistics.elements), [&](int32_t i) {
    statistics.threads.AddCurrentThread();
    Steps::Convert(read, elements, i);
  });
  statistics.loop.Stop();
}

// The way of every read on the pool: Locate finds the elements (or ends the read itself and gives
// null), prepare sizes the result, the gate admits the conversion, Convert runs per element in
// parallel, then Build and the statistics line (Report). Steps names the reader's own steps.
template <class Steps>
Engine::Task<void> RunPipeline(std::shared_ptr<typename Steps::Read> read) {
  ReadContext context = ReadContext::Take();
  return Engine::Async::StartOnPool<void>([read, context](const Engine::PoolResolver<void>& done) {
    auto statistics = std::make_shared<ReadStatistics>();
    statistics->total.Start();
    std::shared_ptr<typename Steps::Elements> elements = Steps::Locate(*read, *statistics);
    if (!elements) {
      done.Resolve();
      return;
    }
    statistics->elements = Steps::Count(*elements);
    read->prepare(statistics->elements);
    statistics->wait.Start();
    AfterGate(context, done, [read, context, statistics, elements] {
      statistics->wait.Stop();
      ConvertInParallel<Steps>(context, *read, *elements, *statistics);
      statistics->ctor.Start();
      Steps::Build(*read, *elements);
      statistics->ctor.Stop();
      statistics->total.Stop();
      Engine::Console::Log(Steps::Report(*read, *statistics, context));
    });
  });
}

// The collection reader's parsed document and its parts: the array's elements, or the root's member
// values with their names.
struct Collection {
  Engine::Json::ElementDocument document;
  std::vector<Engine::Json::Element> elements;
  std::vector<std::string> keys;
};

// The array reader and the dictionary reader: one parse of the whole text, then its parts.
struct CollectionSteps {
  using Read = CollectionRead;
  using Elements = Collection;

  // Parses the text; an array member that is missing or no array falls back to the whole document.
  static std::shared_ptr<Collection> Locate(CollectionRead& read, ReadStatistics& statistics) {
    auto collection = std::make_shared<Collection>();
    statistics.parse.Start();
    if (auto failure = collection->document.Parse(read.text))
      throw Engine::Json::JsonError(failure->message, failure->position);
    Engine::Json::Element root = collection->document.root();
    if (!root.isObject()) throw Engine::Json::JsonError(kRootNotObject);
    if (!read.arrayPropertyName) {
      collection->document.Members(collection->keys, collection->elements);
      statistics.parse.Stop();
      return collection;
    }
    statistics.parse.Stop();
    if (!collection->document.MemberArray(*read.arrayPropertyName, collection->elements)) {
      read.fallback(root);
      statistics.total.Stop();
      Engine::Console::Log(Support::Format("----[json-parallel:{0}] len={1} parse={2}ms ", read.debugName,
                                           Length(read.text), statistics.parse.ms()) +
                           Support::Format("FALLBACK total={0}ms", statistics.total.ms()));
      return nullptr;
    }
    return collection;
  }
  static int32_t Count(const Collection& collection) { return static_cast<int32_t>(collection.elements.size()); }
  // All in one chunk.
  static int32_t ChunkSize(int32_t count) { return count; }
  static void Convert(CollectionRead& read, const Collection& collection, int32_t i) {
    read.convert(i, collection.elements[static_cast<size_t>(i)]);
  }
  static void Build(CollectionRead& read, Collection& collection) { read.build(std::move(collection.keys)); }
  static std::string Report(const CollectionRead& read, const ReadStatistics& statistics, const ReadContext&) {
    return Support::Format("----[json-parallel:{0}] len={1} elements={2} ", read.debugName, Length(read.text),
                           statistics.elements) +
           Support::Format("parse={0}ms wait={1}ms ", statistics.parse.ms(), statistics.wait.ms()) +
           Support::Format("parallelFor={0}ms ctor={1}ms total={2}ms", statistics.loop.ms(), statistics.ctor.ms(),
                           statistics.total.ms());
  }
};

// The slices of a read are parsed into one document per pool thread, whose nodes the next element of
// the same shape reuses. A document that held a large element is dropped, so a worker keeps little.
constexpr size_t kReusedElementLength = 64 * 1024;

void ConvertSliceNode(SlicedRead& read, int32_t index, std::string_view range) {
  thread_local nlohmann::json element;
  struct DropLarge {
    size_t length;
    ~DropLarge() {
      if (length > kReusedElementLength) element = nullptr;
    }
  } dropLarge{range.size()};
  if (auto failure = Engine::Json::FastParseInto(range, element))
    throw Engine::Json::JsonError(failure->message, failure->position);
  if (!element.is_object()) throw Engine::Json::JsonError(kRootNotObject);
  read.convert(index, element);
}

// The element goes to convertElement as simdjson parsed it, with no node built; a slice followed by
// enough of the text is parsed where it lies.
void ConvertSlice(SlicedRead& read, int32_t index, std::string_view range) {
  if (!read.convertElement) return ConvertSliceNode(read, index, range);
  auto convert = [&read, index](const Engine::Json::Element& element) {
    if (!element.isObject()) throw Engine::Json::JsonError(kRootNotObject);
    read.convertElement(index, element);
  };
  const char* textEnd = read.text.data() + read.text.size();
  bool padded = static_cast<size_t>(textEnd - (range.data() + range.size())) >= Engine::Json::kParsePadding;
  if (auto failure = Engine::Json::ParseElement(range, convert, padded))
    throw Engine::Json::JsonError(failure->message, failure->position);
}

// The element objects of the array in the text, and where the array's brackets are.
struct Slices {
  std::vector<ParallelJsonReaderJsonSlice> ranges;
  int32_t arrayContentStart = 0;
  int32_t arrayEndExclusive = 0;
};

// The slicing reader: the array found with the tokenizer and cut into element texts, each parsed alone.
struct SlicedSteps {
  using Read = SlicedRead;
  using Elements = Slices;

  static constexpr int32_t kChunkSize = 64;
  static constexpr size_t kInitialSliceCapacity = 256;

  // Finds and slices the array; without one the read builds nothing and warns.
  static std::shared_ptr<Slices> Locate(SlicedRead& read, ReadStatistics& statistics) {
    statistics.find.Start();
    int32_t arrayContentStart = FindArrayContentStart(read.text, read.arrayPropertyName);
    statistics.find.Stop();
    if (arrayContentStart < 0) {
      read.prepare(0);
      read.build(-1, -1);
      Engine::Console::Warning("---[json-parallel-slice:" + read.debugName + "] property '" + read.arrayPropertyName +
                               "' not found - returning empty. " + Support::Format("len={0}", Length(read.text)));
      return nullptr;
    }
    statistics.slice.Start();
    auto slices = std::make_shared<Slices>();
    slices->ranges.reserve(kInitialSliceCapacity);
    slices->arrayContentStart = arrayContentStart;
    slices->arrayEndExclusive =
        ParallelJsonText::SliceJsonObjectArrayElementRanges(read.text, arrayContentStart, slices->ranges);
    statistics.slice.Stop();
    return slices;
  }
  static int32_t Count(const Slices& slices) { return static_cast<int32_t>(slices.ranges.size()); }
  static int32_t ChunkSize(int32_t) { return kChunkSize; }
  static void Convert(SlicedRead& read, const Slices& slices, int32_t i) {
    const ParallelJsonReaderJsonSlice& slice = slices.ranges[static_cast<size_t>(i)];
    ConvertSlice(read, i, std::string_view(read.text.data() + slice.start(), static_cast<size_t>(slice.length())));
  }
  static void Build(SlicedRead& read, const Slices& slices) {
    read.build(slices.arrayContentStart - 1, slices.arrayEndExclusive);
  }
  static std::string Report(const SlicedRead& read, const ReadStatistics& statistics, const ReadContext& context) {
    return Support::Format("---[json-parallel-slice:{0}] len={1} elements={2} ", read.debugName, Length(read.text),
                           statistics.elements) +
           Support::Format("find={0}ms slice={1}ms ", statistics.find.ms(), statistics.slice.ms()) +
           Support::Format("wait={0}ms parallelFor={1}ms ctor={2}ms ", statistics.wait.ms(), statistics.loop.ms(),
                           statistics.ctor.ms()) +
           Support::Format("total={0}ms threadsUsed={1}/{2}", statistics.total.ms(), statistics.threads.Count(),
                           context.processorCount);
  }
};

// Positions and lengths are 32-bit.
std::shared_ptr<std::string> Checked(std::string text) {
  if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw Support::InvalidOperationException("The JSON text is longer than 2 GiB.");
  return std::make_shared<std::string>(std::move(text));
}

}  // namespace

Engine::Task<std::shared_ptr<std::string>> GetText(std::string str, ParallelJsonReaderStrType strType) {
  switch (strType) {
    case ParallelJsonReaderStrType::Json: co_return Checked(std::move(str));
    case ParallelJsonReaderStrType::FilePath: {
      Engine::Task<std::optional<std::string>> reading = Engine::Files::ReadAllTextAsync(str);
      std::optional<std::string> text = co_await reading;
      if (!text) throw Support::InvalidOperationException("Could not read the file '" + str + "'.");
      co_return Checked(std::move(*text));
    }
  }
  throw Support::ExhaustiveMatchException(std::to_string(static_cast<int32_t>(strType)));
}

Engine::Task<void> Run(std::shared_ptr<CollectionRead> read) { return RunPipeline<CollectionSteps>(std::move(read)); }

Engine::Task<void> Run(std::shared_ptr<SlicedRead> read) { return RunPipeline<SlicedSteps>(std::move(read)); }

int32_t FindArrayContentStart(const std::string& text, const std::string& name) {
  Engine::Json::Tokenizer reader(text);
  while (reader.Read()) {
    if (reader.tokenType() != Engine::Json::TokenType::PropertyName || reader.depth() != 1 || reader.value() != name)
      continue;
    if (!reader.Read() || reader.tokenType() != Engine::Json::TokenType::StartArray) return -1;
    return ParallelJsonText::LineColToIndex(text, reader.lineNumber(), reader.linePosition());
  }
  return -1;
}

}  // namespace ParallelJsonRead
