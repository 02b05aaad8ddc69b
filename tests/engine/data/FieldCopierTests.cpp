/*
 * Checks that CopyFields makes the target equal to the source in its stored fields, and that
 * objects held by pointer are duplicated, not shared. Fields that are not stored, such as cache,
 * keep the value of the target.
 */
#include "engine/data/FieldCopier.hpp"

#include <gtest/gtest.h>

#include "tests/engine/data/StoredSamples.hpp"

namespace Engine::Samples {
namespace {

using FieldCopierTest = DataTest;

TEST_F(FieldCopierTest, CopiesStoredFieldsAndLeavesTheOthers) {
  Everything source;
  source.small = 3;
  source.text = "copied";
  source.numbers = {4, 5};
  source.maybe = 1.5f;
  source.inners = {{1, "a"}};
  source.cache = "source cache";
  Everything target;
  // Longer than the source list, so leftovers would show if the copy wrote over elements without
  // shrinking the list.
  target.numbers = {9, 9, 9};
  target.maybe = 7.0f;
  target.cache = "target cache";

  CopyFields(target, source);
  EXPECT_EQ(3, target.small);
  EXPECT_EQ("copied", target.text);
  EXPECT_EQ((std::vector<int32_t>{4, 5}), target.numbers);
  EXPECT_EQ(1.5f, target.maybe);
  EXPECT_EQ(source.inners, target.inners);
  EXPECT_EQ(nullptr, target.owned);
  EXPECT_EQ("target cache", target.cache);
}

TEST_F(FieldCopierTest, OwnedObjectsAreDeepCopied) {
  Everything source;
  source.owned = std::make_shared<Inner>(Inner{2, "mine"});
  auto sound = std::make_shared<PlaySound>();
  sound->volume = 0.5f;
  auto page = std::make_shared<OpenPage>();
  page->page = "Shop";
  // Puts one action inside another, so the copy has to go down through the list and keep the
  // runtime type at both depths.
  sound->then = {page};
  SerializedOptionReference<IGameAction> stored{true, sound};

  Everything target;
  CopyFields(target, source);
  ASSERT_NE(nullptr, target.owned);
  // Different pointers with equal contents: a later change to the copy cannot reach the source.
  EXPECT_NE(source.owned, target.owned);
  EXPECT_EQ(*source.owned, *target.owned);

  SerializedOptionReference<IGameAction> copy;
  CopyFields(copy, stored);
  auto* copiedSound = dynamic_cast<PlaySound*>(copy._value.get());
  ASSERT_NE(nullptr, copiedSound);
  EXPECT_NE(sound.get(), copiedSound);
  EXPECT_EQ(0.5f, copiedSound->volume);
  ASSERT_EQ(1u, copiedSound->then.size());
  auto* copiedPage = dynamic_cast<OpenPage*>(copiedSound->then[0].get());
  ASSERT_NE(nullptr, copiedPage);
  EXPECT_NE(page.get(), copiedPage);
  EXPECT_EQ("Shop", copiedPage->page);
}

// An empty optional or null pointer in the source is copied as such; it is not skipped as having
// nothing to copy.
TEST_F(FieldCopierTest, EmptySourcesEmptyTheTarget) {
  Everything source;
  Everything target;
  target.maybe = 2.0f;
  target.owned = std::make_shared<Inner>();
  CopyFields(target, source);
  EXPECT_FALSE(target.maybe);
  EXPECT_EQ(nullptr, target.owned);
}

}  // namespace
}  // namespace Engine::Samples
