#pragma once
#include <string>
#include <string_view>
#include <vector>

// The element lists of the collection serializers: texts joined by one separator character, with no
// escaping.
namespace Quillon::Services::Utils::SeparatedText {

// U+30AA (KATAKANA LETTER O) between elements, U+30AB (KATAKANA LETTER KA) between a key and its
// value, as UTF-8.
inline constexpr std::string_view elementSeparator = "\xE3\x82\xAA";
inline constexpr std::string_view keyValueSeparator = "\xE3\x82\xAB";

// One separator between neighbours, none around; no pieces give the empty text.
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
// Every piece between separators, in order; empty pieces are dropped when dropEmpty.
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool dropEmpty);
// Throws ArgumentException (parameter "value") when the text holds either separator.
void RefuseSeparators(std::string_view text);

}  // namespace Quillon::Services::Utils::SeparatedText
