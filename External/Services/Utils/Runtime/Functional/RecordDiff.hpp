#pragma once
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/RecordFields.hpp"
#include "support/Equality.hpp"
#include "support/Seq.hpp"

namespace TamoAnalyzer {

// The difference list of GenDiffsAttribute: for each field in declaration order, the field's own
// lines prefixed "name: " when its type has GetDiff, else the single line "name: diff" when the two
// values differ by the field type's `==`. Lazy: the fields are compared when a traversal starts.
// A value record writes
//   Support::Seq<std::string> GetDiff(const T& other) const { return TamoAnalyzer::RecordGetDiff(*this, other); }
// and a class record, for which an absent other gives the single line "null",
//   Support::Seq<std::string> GetDiff(const std::shared_ptr<T>& other) const { return TamoAnalyzer::RecordGetDiff(*this, other); }

template <class T>
concept HasGetDiff = requires(const T& a, const T& b) { a.GetDiff(b); };
template <class T>
concept HasSharedGetDiff = requires(const T& a, const std::shared_ptr<T>& b) { a.GetDiff(b); };

namespace detail {

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
// A reference to a class record with its own difference list.
template <class T>
struct IsSharedWithDiff : std::false_type {};
template <class T>
struct IsSharedWithDiff<std::shared_ptr<T>> : std::bool_constant<HasSharedGetDiff<T>> {};

template <class T>
bool Differs(const T& a, const T& b) {
  if constexpr (IsShared<T>::value || !std::equality_comparable<T>)
    return !Support::Equal(a, b);  // references: both absent, or the object's own equality
  else
    return !(a == b);
}

template <class T>
void AppendFieldDiff(std::string_view name, const T& a, const T& b, std::vector<std::string>& lines) {
  auto prefixed = [&](const std::string& line) { lines.push_back(std::string(name) + ": " + line); };
  if constexpr (IsSharedWithDiff<T>::value) {
    if (a) {
      for (const std::string& line : a->GetDiff(b)) prefixed(line);
    } else if (b) {
      prefixed("diff");  // absent here, present there
    }
  } else if constexpr (HasGetDiff<T>) {
    for (const std::string& line : a.GetDiff(b)) prefixed(line);
  } else if (Differs(a, b)) {
    prefixed("diff");
  }
}

template <class Self>
std::vector<std::string> DiffLines(const Self& self, const Self& other) {
  std::vector<std::string> lines;
  ForEachFieldPair(self, other, [&lines](std::string_view name, const auto& a, const auto& b) {
    AppendFieldDiff(name, a, b, lines);
  });
  return lines;
}

// A sequence that runs `compute` at the start of each traversal and yields its lines.
template <class F>
Support::Seq<std::string> LinesOnTraversal(F compute) {
  using Cursor = Support::Seq<std::string>::Cursor;
  return Support::Seq<std::string>([compute = std::move(compute)] {
    auto lines = std::make_shared<std::vector<std::string>>(compute());
    return Cursor([lines, next = std::size_t{0}]() mutable -> std::optional<std::string> {
      if (next == lines->size()) return std::nullopt;
      return (*lines)[next++];
    });
  });
}

}  // namespace detail

template <class Self>
Support::Seq<std::string> RecordGetDiff(const Self& self, const Self& other) {
  return detail::LinesOnTraversal([self, other] { return detail::DiffLines(self, other); });
}

template <class Self, class Ptr>
  requires std::same_as<std::remove_const_t<typename Ptr::element_type>, Self>
Support::Seq<std::string> RecordGetDiff(const Self& self, const Ptr& other) {
  return detail::LinesOnTraversal([self, other] {
    return other ? detail::DiffLines(self, *other) : std::vector<std::string>{"null"};
  });
}

}  // namespace TamoAnalyzer
