// Reading parsed JSON into stored fields: 2,000 records (numbers, texts, an enum, a list of texts, a
// nested struct and an optional one) read by the scene-data reader (JsonFieldReader) and by the typed
// reader in both modes (Json::Read). The document is parsed once, outside the timing; each read fills
// a fresh value. Items are records read per second.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/World.hpp"
#include "engine/data/JsonFieldReader.hpp"
#include "engine/json/Json.hpp"
#include "support/EnumTraits.hpp"

namespace JsonFieldReadBench {

enum class Kind : int32_t { Plain = 0, Rare = 1, Unique = 2 };

}  // namespace JsonFieldReadBench

// An explicit specialization has to sit in a namespace enclosing Support, so the enum's namespace
// is closed before it and reopened after. It also has to precede the first use of the traits for
// Kind.
template <>
struct Support::EnumTraits<JsonFieldReadBench::Kind> {
  using E = JsonFieldReadBench::Kind;
  static constexpr std::string_view fullName = "Bench.Kind";
  static constexpr std::array<std::pair<E, std::string_view>, 3> members{
      {{E::Plain, "Plain"}, {E::Rare, "Rare"}, {E::Unique, "Unique"}}};
};

namespace JsonFieldReadBench {
namespace {

constexpr int kRecords = 2000;

// Self is deduced, so one field listing serves const and mutable values alike; the visitor decides
// what happens to a name and its reference.
struct Point {
  float x = 0;
  float y = 0;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("x", self.x);
    v("y", self.y);
  }
};

struct Record {
  int32_t id = 0;
  // Document() writes stamps from 1,700,000,000,000 upwards, which do not fit in 32 bits.
  int64_t stamp = 0;
  std::string name;
  double price = 0;
  bool active = false;
  Kind kind = Kind::Plain;
  std::vector<std::string> tags;
  Point position;
  std::optional<Point> target;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    // These names must equal the keys Document() writes. The call order is not the order in the
    // document, because nlohmann::json keeps object keys sorted.
    v("id", self.id);
    v("stamp", self.stamp);
    v("name", self.name);
    v("price", self.price);
    v("active", self.active);
    v("kind", self.kind);
    v("tags", self.tags);
    v("position", self.position);
    v("target", self.target);
  }
};

struct Catalogue {
  std::vector<Record> records;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("records", self.records);
  }
};

nlohmann::json Document() {
  nlohmann::json records = nlohmann::json::array();
  for (int i = 0; i < kRecords; ++i) {
    // Record 5 is inactive and Plain, with price 1.25, position (2.5, -2.5) and target (1, 2).
    // Record 12 is active and Rare with a null target, since 12 divides by 2, 3 and 4. A quarter
    // of the records, 500, have a null target.
    records.push_back({{"id", i},
                       {"stamp", 1'700'000'000'000LL + i},
                       {"name", "record " + std::to_string(i)},
                       {"price", i * 0.25},
                       {"active", i % 2 == 0},
                       {"kind", i % 3 == 0 ? "Rare" : "Plain"},
                       {"tags", {"red", "round", "small"}},
                       {"position", {{"x", i * 0.5}, {"y", -i * 0.5}}},
                       {"target", i % 4 == 0 ? nlohmann::json(nullptr) : nlohmann::json{{"x", 1}, {"y", 2}}}});
  }
  // The nested braces make an object with the single member "records", the shape Catalogue lists.
  return {{"records", std::move(records)}};
}

void SceneDataReader(benchmark::State& state) {
  auto world = Engine::World::Create();
  const nlohmann::json document = Document();
  for (auto _ : state) {
    // Declared inside the loop so that a read starts from an empty vector; destroying the 2,000
    // records is therefore timed too.
    Catalogue catalogue;
    Engine::JsonFieldReader reader(document, "Bench");
    Engine::VisitStoredFields(catalogue, reader);
    benchmark::DoNotOptimize(catalogue.records.data());
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(SceneDataReader)->Unit(benchmark::kMillisecond);

// Apart from the reading call this matches SceneDataReader step for step, so their times can be
// compared directly.
void TypedReader(benchmark::State& state, Engine::Json::ReadMode mode) {
  auto world = Engine::World::Create();
  const nlohmann::json document = Document();
  for (auto _ : state) {
    Catalogue catalogue;
    auto fault = Engine::Json::Read(document, catalogue, mode);
    if (fault) state.SkipWithError(fault->c_str());
    benchmark::DoNotOptimize(catalogue.records.data());
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
// The second argument becomes the name suffix, as in TypedReader/Lenient, and the third is passed
// as mode.
BENCHMARK_CAPTURE(TypedReader, Lenient, Engine::Json::ReadMode::Lenient)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypedReader, Strict, Engine::Json::ReadMode::Strict)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace JsonFieldReadBench
