// Feeds arbitrary bytes to the sliced JSON reader's text steps: the streaming tokenizer's find and
// the element scanner, whose block scan must end every object where its byte scan does. Both steps
// must refuse with their own errors or give positions inside the text: the array found right after a
// '[', slices in order, each from a '{' to its '}'. The slices, parsed one after another into one
// reused document, must each give what Parse gives for it alone; converted as parsed elements, they
// must give the fields or the fault that converting that document gives, in both read modes. The
// whole text, parsed as the array and dictionary readers parse it, must give FastParse's failure or
// the elements of its "items" array and ParseOrdered's members, each converting as its node does.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/persistence/JsonObjectScan.hpp"
#include "External/Services/Utils/Runtime/persistence/ParallelJsonRead.hpp"
#include "External/Services/Utils/Runtime/persistence/ParallelJsonReader.hpp"
#include "engine/data/JsonUtility.hpp"
#include "engine/json/ElementDocument.hpp"
#include "engine/json/FastParse.hpp"
#include "engine/json/Json.hpp"
#include "engine/json/JsonError.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "support/Exceptions.hpp"

namespace {

// An element with a field of each kind the walk reads.
struct Part {
  int32_t count = 0;
  std::optional<double> weight;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("count", self.count);
    v("weight", self.weight);
  }
};
struct Probe {
  bool flag = false;
  int32_t small = 0;
  int64_t big = 0;
  uint32_t positive = 0;
  float ratio = 0;
  std::string name;
  std::vector<std::string> tags;
  Part part;
  std::vector<Part> parts;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("flag", self.flag);
    v("small", self.small);
    v("big", self.big);
    v("positive", self.positive);
    v("ratio", self.ratio);
    v("name", self.name);
    v("tags", self.tags);
    v("part", self.part);
    v("parts", self.parts);
  }
};

// The fields a conversion gave, or its fault.
template <class Source>
std::string Converted(const Source& source, Engine::Json::ReadMode mode) {
  try {
    return Engine::JsonUtility::ToJson(Engine::Json::ToObject<Probe>(source, mode));
  } catch (const Engine::Json::JsonError& error) {
    return std::string("fault: ") + error.what();
  }
}

// The element conversion of text against the node conversion of what FastParseInto made of it.
void CompareConversions(std::string_view text, const std::optional<Engine::Json::ParseFailure>& nodeFailure,
                        const nlohmann::json& node) {
  for (Engine::Json::ReadMode mode : {Engine::Json::ReadMode::Lenient, Engine::Json::ReadMode::Strict}) {
    std::string fromElement;
    std::optional<Engine::Json::ParseFailure> failure = Engine::Json::ParseElement(
        text, [&](const Engine::Json::Element& element) { fromElement = Converted(element, mode); });
    Fuzz::Require(!failure == !nodeFailure, "the element parses exactly the texts the reused document does");
    if (failure)
      Fuzz::Require(failure->position == nodeFailure->position && failure->message == nodeFailure->message,
                    "a refused element gives the reused document's failure");
    else
      Fuzz::Require(fromElement == Converted(node, mode), "the element converts as its node does");
  }
}

// The collection readers' parse of the whole text against the nodes of FastParse and ParseOrdered.
void CompareCollections(std::string_view text) {
  Engine::Json::ElementDocument document;
  std::optional<Engine::Json::ParseFailure> failure = document.Parse(text);
  Engine::Json::ParseResult expected = Engine::Json::FastParse(text);
  Fuzz::Require(!failure == expected.ok(), "the element document parses exactly the texts FastParse does");
  if (failure) {
    Fuzz::Require(failure->position == expected.failure().position && failure->message == expected.failure().message,
                  "a refused text gives FastParse's failure");
    return;
  }
  const nlohmann::json& root = expected.document();
  Fuzz::Require(document.root().isObject() == root.is_object(), "the root is an object when FastParse's is");
  if (!root.is_object()) return;
  std::vector<Engine::Json::Element> elements;
  auto items = root.find("items");
  bool isArray = items != root.end() && items->is_array();
  Fuzz::Require(document.MemberArray("items", elements) == isArray, "the array member is found where the node has it");
  if (isArray) {
    Fuzz::Require(elements.size() == items->size(), "the array has the node's elements");
    for (size_t i = 0; i < elements.size(); ++i)
      Fuzz::Require(Converted(elements[i], Engine::Json::ReadMode::Lenient) ==
                        Converted((*items)[i], Engine::Json::ReadMode::Lenient),
                    "an array element converts as its node does");
  }
  std::vector<std::string> names;
  std::vector<Engine::Json::Element> values;
  document.Members(names, values);
  Engine::Json::OrderedParseResult ordered = Engine::Json::ParseOrdered(text);
  Fuzz::Require(ordered.ok() && names.size() == ordered.document().size() && values.size() == names.size(),
                "the members are ParseOrdered's");
  size_t i = 0;
  for (const auto& [name, value] : ordered.document().items()) {
    Fuzz::Require(names[i] == name, "the members keep ParseOrdered's order");
    Fuzz::Require(Converted(values[i], Engine::Json::ReadMode::Strict) ==
                      Converted(nlohmann::json(value), Engine::Json::ReadMode::Strict),
                  "a member value converts as its node does");
    ++i;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::SilenceConsole();
  std::string text(Fuzz::Text(data, size));
  CompareCollections(text);
  for (size_t brace = text.find('{'); brace != std::string::npos; brace = text.find('{', brace + 1))
    Fuzz::Require(JsonObjectScan::ObjectEnd(text, brace) == JsonObjectScan::ObjectEndBytewise(text, brace),
                  "the block scan of an element ends where the byte scan does");
  int32_t contentStart = -1;
  try {
    contentStart = ParallelJsonRead::FindArrayContentStart(text, "items");
  } catch (const Engine::Json::JsonError&) {
    return 0;
  }
  if (contentStart < 0) return 0;
  auto length = static_cast<int32_t>(text.size());
  Fuzz::Require(contentStart >= 1 && contentStart <= length && text[static_cast<size_t>(contentStart - 1)] == '[',
                "the array content starts right after its opening bracket");
  std::vector<ParallelJsonReader::JsonSlice> slices;
  int32_t end = 0;
  try {
    end = ParallelJsonReader::SliceJsonObjectArrayElementRanges(text, contentStart, slices);
  } catch (const Support::InvalidOperationException&) {
    return 0;
  }
  Fuzz::Require(end > contentStart && end <= length && text[static_cast<size_t>(end - 1)] == ']',
                "the array ends just after a closing bracket inside the text");
  int32_t previousEnd = contentStart;
  for (const auto& slice : slices) {
    Fuzz::Require(slice.start() >= previousEnd && slice.length() >= 2 && slice.start() + slice.length() < end,
                  "slices lie in order inside the array");
    Fuzz::Require(text[static_cast<size_t>(slice.start())] == '{' &&
                      text[static_cast<size_t>(slice.start() + slice.length() - 1)] == '}',
                  "a slice runs from an opening to a closing brace");
    previousEnd = slice.start() + slice.length();
  }
  nlohmann::json document;
  for (const auto& slice : slices) {
    std::string_view element(text.data() + slice.start(), static_cast<size_t>(slice.length()));
    Engine::Json::ParseResult expected = Engine::Json::Parse(element);
    std::optional<Engine::Json::ParseFailure> failure = Engine::Json::FastParseInto(element, document);
    Fuzz::Require(!failure == expected.ok(), "the reused document parses exactly the texts Parse does");
    if (failure)
      Fuzz::Require(failure->position == expected.failure().position && document.is_null(),
                    "a refused element gives Parse's failure and a null document");
    else
      Fuzz::Require(document == expected.document(), "the reused document equals Parse's");
    CompareConversions(element, failure, document);
  }
  return 0;
}
