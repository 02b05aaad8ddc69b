/*
 * Checks that EnumerateFields lists the stored fields of an object with name, declared type and a
 * value that refers to the field itself.
 */
#include "engine/data/FieldEnumerator.hpp"

#include <gtest/gtest.h>

#include "tests/engine/data/StoredSamples.hpp"

namespace Engine::Samples {
namespace {

using FieldEnumeratorTest = DataTest;

TEST_F(FieldEnumeratorTest, ListsNamesDeclaredTypesAndValuesInOrder) {
  Everything e;
  e.small = 12;
  auto entries = EnumerateFields(e);
  std::vector<std::pair<std::string, std::string>> listed;
  for (const auto& entry : entries) listed.emplace_back(entry.name, entry.declaredType());
  // The order is that in which the fields are visited. The field cache is absent because it is not
  // stored.
  std::vector<std::pair<std::string, std::string>> expected{
      {"flag", "Boolean"},   {"small", "Int32"},       {"big", "Int64"},
      {"positive", "UInt32"}, {"ratio", "Single"},      {"precise", "Double"},
      {"text", "String"},     {"side", "Case"},         {"mode", "Enum"},
      {"position", "Vector3"}, {"rotation", "Quaternion"}, {"numbers", "List<Int32>"},
      {"maybe", "Nullable<Single>"}, {"inner", ""},    {"inners", "List<>"},
      {"owned", ""}};
  EXPECT_EQ(expected, listed);
  ASSERT_EQ(FieldKind::Int32, entries[1].value.kind());
  // Compares addresses, not numbers: the entry points into e, so writing through it changes e, and
  // e has to outlive the entries.
  EXPECT_EQ(&e.small, &entries[1].value.As<int32_t>());
}

TEST_F(FieldEnumeratorTest, ReferenceFieldsShowTheirBaseType) {
  SerializedOptionReference<IGameAction> stored;
  auto entries = EnumerateFields(stored);
  ASSERT_EQ(2u, entries.size());
  EXPECT_EQ("_value", entries[1].name);
  EXPECT_EQ(FieldKind::Polymorphic, entries[1].value.kind());
}

}  // namespace
}  // namespace Engine::Samples
