/*
 * Turns UTF-8 text into the code points to show and the link spans over them. Parse decodes
 * everything first, then walks the result once: a known tag is skipped whole and every other code
 * point goes to visible. Link positions are taken from the size of visible at that moment, so they
 * count code points without tags, not bytes. Tags other than link leave no record.
 */
#include "engine/ui/TextMarkup.hpp"

#include <algorithm>
#include <array>
#include <iterator>

#include <utf8.h>

namespace Engine {

namespace {

constexpr std::array<std::u32string_view, 12> kTags = {U"b", U"i", U"u", U"s", U"color", U"size", U"material",
                                                        U"quad", U"mark", U"sup", U"sub", U"link"};
// Eight, from "material"; it bounds how far ReadTag looks for "=".
constexpr size_t kLongestTag = std::ranges::max(kTags, {}, &std::u32string_view::size).size();

// Invalid bytes are replaced first because utf8to32 throws on them.
std::u32string Decode(std::string_view text) {
  std::string valid;
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
  std::u32string decoded;
  utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(decoded));
  return decoded;
}

std::string Encode(std::u32string_view text) {
  std::string encoded;
  utf8::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
  return encoded;
}

// Both views point into the decoded string, so a Tag must not outlive it.
struct Tag {
  std::u32string_view name;
  std::u32string_view value;  // after "=", quotes removed
  bool closing = false;
};

// The tag whose text between "<" and ">" is body, when it is one of the known ones. Only the first
// few characters are read before the name is known, so a long body costs nothing.
bool ReadTag(std::u32string_view body, Tag& tag) {
  tag.closing = !body.empty() && body.front() == U'/';
  if (tag.closing) body.remove_prefix(1);
  // The extra character lets "=" be found right after the longest name, as at index 8 of
  // "material=x".
  size_t equals = body.substr(0, kLongestTag + 1).find(U'=');
  if (equals == std::u32string_view::npos && body.size() > kLongestTag) return false;
  tag.name = body.substr(0, equals);
  if (equals != std::u32string_view::npos) {
    tag.value = body.substr(equals + 1);
    // Quotes go only as a matching pair, so a value that is one lone quote keeps it.
    if (tag.value.size() >= 2 && (tag.value.front() == U'"' || tag.value.front() == U'\'') &&
        tag.value.back() == tag.value.front())
      tag.value = tag.value.substr(1, tag.value.size() - 2);
  }
  // Matching is exact, so "B" is unknown. A closing tag with a value, such as "/link=a", is
  // refused too and stays visible.
  for (std::u32string_view known : kTags)
    if (known == tag.name) return !tag.closing || equals == std::u32string_view::npos;
  return false;
}

}  // namespace

TextMarkup TextMarkup::Parse(std::string_view text, bool richText) {
  TextMarkup markup;
  std::u32string decoded = Decode(text);
  if (!richText) {
    markup.visible = std::move(decoded);
    return markup;
  }
  std::vector<size_t> openLinks;
  // The first ">" at or after the current "<": found again only once passed, so the scan is linear.
  size_t nextClose = decoded.find(U'>');
  for (size_t i = 0; i < decoded.size(); ++i) {
    Tag tag;
    // Once no ">" is left nextClose is npos, which is never below i, so the search does not run
    // again.
    if (decoded[i] == U'<' && nextClose < i) nextClose = decoded.find(U'>', i);
    size_t close = decoded[i] == U'<' ? nextClose : std::u32string::npos;
    // Only the "<" itself is copied here, and the scan resumes right behind it: "<<b>" shows "<"
    // and still drops the tag.
    if (close == std::u32string::npos || !ReadTag(std::u32string_view(decoded).substr(i + 1, close - i - 1), tag)) {
      markup.visible.push_back(decoded[i]);
      continue;
    }
    // The stack holds indices, not pointers, since links may reallocate as it grows. A closing tag
    // ends the innermost open link: "<link=a>x<link=b>y</link></link>" gives b the text "y" and a
    // the text "xy". With none open it is dropped without effect.
    if (tag.name == U"link" && !tag.closing) {
      openLinks.push_back(markup.links.size());
      markup.links.push_back({Encode(tag.value), static_cast<int32_t>(markup.visible.size()), 0, {}});
    } else if (tag.name == U"link" && !openLinks.empty()) {
      TextLinkSpan& link = markup.links[openLinks.back()];
      openLinks.pop_back();
      link.length = static_cast<int32_t>(markup.visible.size()) - link.firstCharIndex;
      link.text = Encode(std::u32string_view(markup.visible).substr(static_cast<size_t>(link.firstCharIndex)));
    }
    // The loop's own increment then steps past the ">".
    i = close;
  }
  // An unclosed link runs to the end.
  for (size_t open : openLinks) {
    TextLinkSpan& link = markup.links[open];
    link.length = static_cast<int32_t>(markup.visible.size()) - link.firstCharIndex;
    link.text = Encode(std::u32string_view(markup.visible).substr(static_cast<size_t>(link.firstCharIndex)));
  }
  return markup;
}

}  // namespace Engine
