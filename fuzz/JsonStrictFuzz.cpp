// Feeds arbitrary bytes to the JSON parser and the strict typed reader: both must refuse or accept
// without crashing or throwing anything but JsonError.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.hpp"

namespace {

struct Entry {
  std::string name;
  int64_t count = 0;
  double weight = 0;
  std::vector<int32_t> values;
  std::optional<bool> flag;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("name", self.name);
    v("count", self.count);
    v("weight", self.weight);
    v("values", self.values);
    v("flag", self.flag);
  }
};

struct Document {
  std::vector<Entry> entries;
  Entry main;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("entries", self.entries);
    v("main", self.main);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Engine::Json::ParseResult parsed = Engine::Json::Parse(text);
  if (!parsed.ok()) return 0;
  Document document;
  (void)Engine::Json::Read(parsed.document(), document, Engine::Json::ReadMode::Strict);
  (void)Engine::Json::Read(parsed.document(), document, Engine::Json::ReadMode::Lenient);
  return 0;
}
