/*
 * Joins texts into one string, splits such a string again, and checks that a text can take part in
 * this. As nothing is escaped, Split can recover the pieces given to Join only if none of them
 * contains the separator.
 */
#include "External/Services/Utils/Runtime/persistence/SeparatedText.hpp"

#include "support/Exceptions.hpp"

namespace Quillon::Services::Utils::SeparatedText {

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, bool dropEmpty) {
  std::vector<std::string> pieces;
  for (;;) {
    // Splitting "a,,b" at "," gives "a", "" and "b", or just "a" and "b" with dropEmpty; an empty
    // text gives one empty piece or none. The separator must not be empty, or the text would never
    // get shorter and the loop would not end.
    size_t cut = text.find(separator);
    std::string_view piece = text.substr(0, cut);
    if (!dropEmpty || !piece.empty()) pieces.emplace_back(piece);
    if (cut == std::string_view::npos) return pieces;
    text.remove_prefix(cut + separator.size());
  }
}

void RefuseSeparators(std::string_view text) {
  if (text.find(elementSeparator) != std::string_view::npos || text.find(keyValueSeparator) != std::string_view::npos)
    throw Support::ArgumentException(
        "The text \"" + std::string(text) + "\" holds a separator character (U+30AA or U+30AB) of the stored form.",
        "value");
}

}  // namespace Quillon::Services::Utils::SeparatedText
