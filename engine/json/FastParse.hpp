#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/json/Element.hpp"
#include "engine/jsonparse/Parse.hpp"

namespace Engine::Json {

// Parse's result for the same text, built faster: simdjson reads the text and the document is made
// from its tree. Text simdjson refuses (malformed, too deep, integers beyond 64 bits) goes to Parse,
// so failures and their positions are Parse's. Any thread.
ParseResult FastParse(std::string_view text);

// FastParse into document, keeping the storage of the nodes it already holds wherever the new value
// has the same shape, so that texts of one shape parsed one after another into one document (the
// elements of an array) allocate little. On success document equals FastParse(text).document(); on
// failure it is null and Parse's failure is returned. Any thread.
std::optional<ParseFailure> FastParseInto(std::string_view text, nlohmann::json& document);

// The bytes after a text that ParseElement may read, whatever they hold, when told the text is padded.
inline constexpr size_t kParsePadding = 64;

// Parses text for one converter call without building a document: use(element) gets simdjson's
// tree of the text, or Parse's document where simdjson refuses a text Parse reads (integers beyond
// 64 bits), so it sees what FastParse gives; Parse's failure, without calling use, where neither
// reads it. The element lives until use returns; what use throws passes through; use may parse
// again. Padded: kParsePadding bytes after text are readable (a part of a larger text), so it is
// not copied for simdjson. Any thread.
template <class Use>
std::optional<ParseFailure> ParseElement(std::string_view text, const Use& use, bool padded = false) {
  auto call = [](const void* context, const Element& element) { (*static_cast<const Use*>(context))(element); };
  return ParseElementThrough(text, call, &use, padded);
}
// ParseElement's untyped form.
std::optional<ParseFailure> ParseElementThrough(std::string_view text, void (*use)(const void*, const Element&),
                                                const void* context, bool padded = false);

}  // namespace Engine::Json
