// Feeds arbitrary bytes to the sliced JSON reader's text steps: the streaming tokenizer's find and
// the element scanner, whose block scan must end every object where its byte scan does. Both steps
// must refuse with their own errors or give positions inside the text: the array found right after a
// '[', slices in order, each from a '{' to its '}'. The slices, parsed one after another into one
// reused document, must each give what Parse gives for it alone.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/persistence/JsonObjectScan.hpp"
#include "External/Services/Utils/Runtime/persistence/ParallelJsonRead.hpp"
#include "External/Services/Utils/Runtime/persistence/ParallelJsonReader.hpp"
#include "engine/json/FastParse.hpp"
#include "engine/json/JsonError.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "support/Exceptions.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::SilenceConsole();
  std::string text(Fuzz::Text(data, size));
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
  }
  return 0;
}
