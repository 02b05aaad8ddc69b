#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/FieldTraits.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/StoredStruct.hpp"
#include "engine/json/Element.hpp"
#include "engine/json/ReadMode.hpp"

namespace Engine::Json {

// One conversion through TreeFieldVisitor (TreeFieldVisitor.cpp).
struct TreeConversion;

// The visitor that a struct's listing template (`static void VisitFields(Self&, V&)`) is compiled
// for when ToObject reads it from simdjson's tree: each field's type is known where it is listed, so
// a leaf or a listed struct is read in one call, without the virtual visit, the descriptor's dispatch
// or the path a fault would name; other fields go through the field walk. The first value that does
// not fit (and, in strict mode, a member that no field takes) ends the attempt: the caller then
// converts a fresh value through the field walk, which reports the fault as it always does. A
// finished attempt fills exactly the fields the walk fills.
class TreeFieldVisitor final : public FieldVisitor {
 public:
  using Listing = void (*)(void* value, TreeConversion& conversion);

  // The types whose fields this visitor reads.
  template <class T>
  static constexpr bool kListed = StoredStruct<T> && HasStaticVisitFields<T>;

  // Converts the tree value into value (default-made); false when the attempt ended, value then
  // partly filled. Any thread.
  template <class T>
    requires kListed<T>
  static bool Convert(const simdjson::dom::element& tree, T& value, ReadMode mode) {
    return Convert(tree, &value, mode, &VisitAs<T>);
  }

  void Visit(std::string_view name, FieldRef field) override { ReadField(conversion_, name, field); }
  template <class T>
  void operator()(std::string_view name, T& field) {
    Read(name, field);
  }
  template <class T>
  void Field(std::string_view name, T& field) {
    Read(name, field);
  }
  template <class T>
  void ByRef(std::string_view name, T& field) {
    ReadField(conversion_, name, FieldRef{&RefFieldTypeOf<T>(), &field});
  }

 private:
  template <class T>
  static constexpr bool kLeaf = std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
                                std::is_same_v<T, uint32_t> || std::is_same_v<T, float> ||
                                std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_enum_v<T>;

  template <class T>
  struct LeafList : std::false_type {};
  template <class T>
  struct LeafList<std::vector<T>> : std::bool_constant<kLeaf<T>> {};

  explicit TreeFieldVisitor(TreeConversion& conversion) : conversion_(conversion) {}

  template <class T>
  static void VisitAs(void* value, TreeConversion& conversion) {
    TreeFieldVisitor visitor(conversion);
    T::VisitFields(*static_cast<T*>(value), visitor);
  }
  static bool Convert(const simdjson::dom::element& tree, void* value, ReadMode mode, Listing listing);
  static void ReadLeaf(TreeConversion& conversion, std::string_view name, FieldRef field);
  static void ReadStruct(TreeConversion& conversion, std::string_view name, void* fields, Listing listing);
  // A std::vector of a leaf kind.
  static void ReadLeafList(TreeConversion& conversion, std::string_view name, FieldRef field);
  static void ReadField(TreeConversion& conversion, std::string_view name, FieldRef field);

  template <class T>
  void Read(std::string_view name, T& field) {
    if constexpr (kLeaf<T>)
      ReadLeaf(conversion_, name, FieldRef{&FieldTypeOf<T>(), &field});
    else if constexpr (kListed<T>)
      ReadStruct(conversion_, name, &field, &VisitAs<T>);
    else if constexpr (LeafList<T>::value)
      ReadLeafList(conversion_, name, FieldRef{&FieldTypeOf<T>(), &field});
    else
      ReadField(conversion_, name, FieldRef{&FieldTypeOf<T>(), &field});
  }

  TreeConversion& conversion_;
};

}  // namespace Engine::Json
