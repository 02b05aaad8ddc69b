/*
 * Builds shared wrappers that compare by content, either copying a range's items into a new
 * container, which cuts the tie to the source, or adopting the caller's list, whose later changes
 * then show through the wrapper.
 */
#pragma once
#include <memory>
#include <ranges>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/SequenceEqualsImmutableHashSet.hpp"
#include "External/Services/Utils/Runtime/Functional/SequenceEqualsList.hpp"
#include "support/HashSet.hpp"

// The factories of the sequence-equality wrappers.
namespace Collections::SequenceEqualsListExts {

// A wrapper over a new list of the items.
template <std::ranges::input_range R, class T = std::ranges::range_value_t<R>>
std::shared_ptr<SequenceEqualsList<T>> A(const R& items) {
  return std::make_shared<SequenceEqualsList<T>>(items);
}
// A wrapper over that very list.
template <class T>
std::shared_ptr<SequenceEqualsList<T>> A(std::shared_ptr<std::vector<T>> list) {
  return std::make_shared<SequenceEqualsList<T>>(std::move(list));
}

template <std::ranges::input_range R, class T = std::ranges::range_value_t<R>>
std::shared_ptr<SequenceEqualsList<T>> ToSequenceEqualsList(const R& items) {
  return SequenceEqualsListExts::A(items);
}

template <std::ranges::input_range R, class T = std::ranges::range_value_t<R>>
std::shared_ptr<SequenceEqualsImmutableHashSet<T>> ToSequenceEqualsImmutableHashSet(const R& items) {
  auto set = std::make_shared<Support::HashSet<T>>();
  // Equal items collapse into one, so a source of 1, 2, 1 gives a Count of 2.
  for (const auto& item : items) set->Add(item);
  // The only reference moves into the wrapper, so nothing else can change the set until set()
  // hands it out.
  return std::make_shared<SequenceEqualsImmutableHashSet<T>>(std::move(set));
}

}  // namespace Collections::SequenceEqualsListExts
