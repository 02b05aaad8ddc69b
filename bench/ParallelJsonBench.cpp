// The parallel JSON readers on a generated 10 MB object whose member "items" holds 40,000 records,
// read into a wrapper of records: the sliced reader (converting nlohmann nodes, or the parsed elements
// themselves) and ReadArrayInParallelAsync (all capped at two converting threads), against nlohmann single-threaded (parse, then get) and simdjson 3 parsing and
// converting the same records on one thread. Wall-clock time per read; the readers take a copy of the
// text made outside the timing, as a caller moves its downloaded text in.
#include <benchmark/benchmark.h>

#include <simdjson.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "External/Services/Utils/Runtime/persistence/ParallelJsonReader.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/World.hpp"

namespace {

struct Point {
  double x = 0;
  double y = 0;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("x", self.x);
    v("y", self.y);
  }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Point, x, y)

struct Item {
  int64_t id = 0;
  std::string name;
  std::string description;
  double price = 0;
  bool active = false;
  std::vector<std::string> tags;
  Point position;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("id", self.id);
    v("name", self.name);
    v("description", self.description);
    v("price", self.price);
    v("active", self.active);
    v("tags", self.tags);
    v("position", self.position);
  }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Item, id, name, description, price, active, tags, position)

struct Wrapper {
  std::vector<Item> items;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("items", self.items);
  }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Wrapper, items)

constexpr int32_t kRecords = 40000;

const std::string& Document() {
  static const std::string text = [] {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (int32_t i = 0; i < kRecords; ++i)
      items.push_back({{"id", i},
                       {"name", "item number " + std::to_string(i)},
                       {"description", "A sturdy toy for the play-house, \"model\" " + std::to_string(i * 7919 % 10007) +
                                           ", bright paint and a description with {}[]."},
                       {"price", i * 0.25 + 0.99},
                       {"active", i % 3 != 0},
                       {"tags", {"kitchen", "floor-" + std::to_string(i % 4), "shop", "colour-" + std::to_string(i % 9)}},
                       {"position", {{"x", i * 1.5}, {"y", -i * 0.75}}}});
    nlohmann::ordered_json root = {{"version", 3}, {"items", std::move(items)}, {"footer", "end"}};
    return root.dump();
  }();
  return text;
}

// A live World (no frame waits) whose pool the readers use; steps until the task is done.
class BenchWorld {
 public:
  BenchWorld() {
    Document();  // made before the timing starts
    Engine::Console::SetSinks({});
    Engine::WorldConfig config;
    config.deterministic = false;
    world_ = Engine::World::Create(config);
  }
  template <class T>
  T Await(Engine::Task<T> task) {
    while (!task.IsCompleted()) world_->Step(0.02f);
    return std::move(task).Result();
  }

 private:
  std::unique_ptr<Engine::World> world_;
};

void SetBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Document().size()));
  state.counters["MB"] = static_cast<double>(Document().size()) / 1e6;
}

// A copy of the document for a reader to take, made outside the timing: a caller moves its text in.
std::string TextToMove(benchmark::State& state) {
  state.PauseTiming();
  std::string text = Document();
  state.ResumeTiming();
  return text;
}

void NlohmannSingleThreaded(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    Wrapper wrapper = nlohmann::json::parse(text).get<Wrapper>();
    benchmark::DoNotOptimize(wrapper.items.data());
  }
  SetBytes(state);
}
BENCHMARK(NlohmannSingleThreaded)->Unit(benchmark::kMillisecond)->UseRealTime();

void SlicedReader(benchmark::State& state) {
  BenchWorld world;
  for (auto _ : state) {
    Wrapper wrapper = world.Await(ParallelJsonReader::ReadArrayBySlicingThenParseInParallelAsync<Wrapper, Item>(
        TextToMove(state), ParallelJsonReader::StrType::Json, "items",
        [](const nlohmann::json& node) { return node.get<Item>(); },
        [](std::vector<Item> items) { return Wrapper{std::move(items)}; }, "bench"));
    benchmark::DoNotOptimize(wrapper.items.data());
  }
  SetBytes(state);
}
BENCHMARK(SlicedReader)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sliced reader converting each parsed element itself through the field listing, no node built.
void SlicedReaderOnElements(benchmark::State& state) {
  BenchWorld world;
  for (auto _ : state) {
    Wrapper wrapper = world.Await(ParallelJsonReader::ReadArrayBySlicingThenParseInParallelAsync<Wrapper, Item>(
        TextToMove(state), ParallelJsonReader::StrType::Json, "items",
        [](const Engine::Json::Element& element) { return Engine::Json::ToObject<Item>(element); },
        [](std::vector<Item> items) { return Wrapper{std::move(items)}; }, "bench"));
    benchmark::DoNotOptimize(wrapper.items.data());
  }
  SetBytes(state);
}
BENCHMARK(SlicedReaderOnElements)->Unit(benchmark::kMillisecond)->UseRealTime();

void ArrayInParallel(benchmark::State& state) {
  BenchWorld world;
  for (auto _ : state) {
    Wrapper wrapper = world.Await(ParallelJsonReader::ReadArrayInParallelAsync<Wrapper, Item>(
        TextToMove(state), ParallelJsonReader::StrType::Json, "items",
        [](std::vector<Item> items) { return Wrapper{std::move(items)}; }, "bench"));
    benchmark::DoNotOptimize(wrapper.items.data());
  }
  SetBytes(state);
}
BENCHMARK(ArrayInParallel)->Unit(benchmark::kMillisecond)->UseRealTime();

Item ItemOf(simdjson::ondemand::object object) {
  Item item;
  item.id = int64_t(object["id"]);
  item.name = std::string(std::string_view(object["name"]));
  item.description = std::string(std::string_view(object["description"]));
  item.price = double(object["price"]);
  item.active = bool(object["active"]);
  for (std::string_view tag : object["tags"].get_array()) item.tags.emplace_back(tag);
  simdjson::ondemand::object position = object["position"];
  item.position = {double(position["x"]), double(position["y"])};
  return item;
}

void SimdjsonSingleThreaded(benchmark::State& state) {
  simdjson::padded_string padded(Document());
  simdjson::ondemand::parser parser;
  for (auto _ : state) {
    Wrapper wrapper;
    simdjson::ondemand::document document = parser.iterate(padded);
    for (simdjson::ondemand::object object : document["items"].get_array()) wrapper.items.push_back(ItemOf(object));
    benchmark::DoNotOptimize(wrapper.items.data());
  }
  SetBytes(state);
}
BENCHMARK(SimdjsonSingleThreaded)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
