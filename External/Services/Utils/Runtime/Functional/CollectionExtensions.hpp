#pragma once
#include <concepts>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "support/Format.hpp"
#include "support/ToText.hpp"

// The sequence helpers of the collections: joining items into one text, and the first match as an
// Option. (The JSON array builder of this class is in CollectionExtensions.Json.hpp.)
namespace Quillon::Services::Collections::Extensions {

namespace detail {
template <class T>
struct IsPair : std::false_type {};
template <class K, class V>
struct IsPair<std::pair<K, V>> : std::true_type {};
}  // namespace detail

template <class R>
concept KeyValueRange =
    std::ranges::input_range<R> && detail::IsPair<std::remove_cv_t<std::ranges::range_value_t<R>>>::value;

// start, then each item's text with the separator before every item but the first, then end. An
// absent item (an empty reference) adds no text but keeps its separators.
template <std::ranges::input_range R>
requires(!KeyValueRange<R>) std::string
    MkStr(const R& items, std::string_view separator, std::string_view start = {}, std::string_view end = {}) {
  std::string text(start);
  bool first = true;
  for (const auto& item : items) {
    if (!first) text += separator;
    first = false;
    text += Support::Text(item);
  }
  text += end;
  return text;
}

// Each pair as "{0}->{1}" of its key and value, joined as above.
template <KeyValueRange R>
std::string MkStr(const R& items, std::string_view separator, std::string_view start = {}, std::string_view end = {}) {
  auto pairs = items | std::views::transform(
                           [](const auto& pair) { return Support::Format("{0}->{1}", pair.first, pair.second); });
  return MkStr(pairs, separator, start, end);
}

// Some(the first item meeting the predicate), else None; stops at the first hit.
template <std::ranges::input_range R, class F, class A = std::ranges::range_value_t<R>>
requires std::predicate<F&, const A&> Functional::Option<A> FirstOpt(const R& items, F&& predicate) {
  for (const auto& item : items)
    if (predicate(item)) return Functional::Option<A>::Some(item);
  return Functional::None::_;
}

}  // namespace Quillon::Services::Collections::Extensions
