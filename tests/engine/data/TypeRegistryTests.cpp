/*
 * Exercises TypeRegistry lookups by name and by an object's runtime type, its handling of repeated
 * and clashing names, and its separation between contexts. The fixture has already registered
 * OpenPage and PlaySound for IGameAction, and the tests build on those two entries.
 */
#include "engine/data/TypeRegistry.hpp"

#include <gtest/gtest.h>

#include "engine/core/Errors.hpp"
#include "tests/engine/data/StoredSamples.hpp"

namespace Engine::Samples {
namespace {

using TypeRegistryTest = DataTest;

struct IElement {
  virtual ~IElement() = default;
};
struct Both : IGameAction, IElement {
  int32_t value = 0;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("value", self.value);
  }
};

TEST_F(TypeRegistryTest, FindsTypesByNameAndByRuntimeType) {
  auto& registry = TypeRegistry<IGameAction>::current();
  const auto* entry = registry.Find("OpenPage");
  ASSERT_NE(nullptr, entry);
  auto made = entry->create();
  EXPECT_NE(nullptr, dynamic_cast<OpenPage*>(made.get()));
  EXPECT_EQ(entry, registry.Find(*made));
  EXPECT_EQ(nullptr, registry.Find("Missing"));
}

TEST_F(TypeRegistryTest, OneTypeMayServeSeveralBasesUnderOneName) {
  TypeRegistry<IGameAction>::current().Register<Both>("Both");
  TypeRegistry<IElement>::current().Register<Both>("Both");
  TypeRegistry<IGameAction>::current().Register<Both>("Both");  // repeated registration is harmless
  auto element = TypeRegistry<IElement>::current().Find("Both")->create();
  ASSERT_NE(nullptr, element);
  // The reference has static type IElement, so finding "Both" shows that the lookup goes by the
  // object's dynamic type.
  EXPECT_EQ("Both", TypeRegistry<IElement>::current().Find(*element)->name);
}

TEST_F(TypeRegistryTest, ANameTakenByAnotherTypeFailsRegistration) {
  // OpenPage was registered only for IGameAction, yet the name is refused for IElement too: a name
  // stands for one type across the bases of a context.
  EXPECT_THROW(TypeRegistry<IElement>::current().Register<Both>("OpenPage"), ArgumentError);
  EXPECT_THROW(TypeRegistry<IGameAction>::current().Register<PlaySound>("OpenPage"), ArgumentError);
}

TEST_F(TypeRegistryTest, EachEngineContextStartsEmpty) {
  {
    ScopedContext fresh;
    EXPECT_EQ(nullptr, TypeRegistry<IGameAction>::current().Find("OpenPage"));
    TypeRegistry<IGameAction>::current().Register<PlaySound>("OpenPage");  // no clash in this context
  }
  // Leaving the block ends the fresh context, and the fixture's registrations are visible again.
  EXPECT_NE(nullptr, TypeRegistry<IGameAction>::current().Find("PlaySound"));
}

}  // namespace
}  // namespace Engine::Samples
