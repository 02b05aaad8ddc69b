/*
 * Spares callers from spelling out Tree's three type arguments; the building itself is left to the
 * class's own create.
 */
#pragma once
#include <memory>
#include <ranges>
#include <span>
#include <type_traits>

#include "External/Services/Utils/Runtime/Tree.hpp"

// Tree::create with the entry, segment and branch data types taken from the arguments.
namespace TreeFactory {

// Each default builds on the ones before it: Entry is the range's value type, Segment the element
// type of the path returned for an Entry, and BranchData the decayed callback result, so a
// callback returning const std::string& gives branches that store std::string.
template <
    std::ranges::input_range R, class GetPathSegments, class CreateBranchData,
    class Entry = std::ranges::range_value_t<const R>,
    class Segment = std::ranges::range_value_t<std::invoke_result_t<GetPathSegments&, const Entry&>>,
    class BranchData = std::decay_t<std::invoke_result_t<CreateBranchData&, const Entry&, std::span<const Segment>>>>
std::shared_ptr<typename Tree<Entry, Segment, BranchData>::Root> create(
    const R& values, GetPathSegments&& getPathSegments, CreateBranchData&& createBranchData,
    const Quillon::Services::Functional::Option<typename Tree<Entry, Segment, BranchData>::Comparer>& orderValues =
        Quillon::Services::Functional::None::_) {
  return Tree<Entry, Segment, BranchData>::create(values, getPathSegments, createBranchData, orderValues);
}

}  // namespace TreeFactory
