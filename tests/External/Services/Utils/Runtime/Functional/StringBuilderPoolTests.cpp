/*
 * Checks a pool of string builders lent through disposable handles. Unlike a pool that cleans on
 * return, it clears a builder when lending it, so text stays readable after Dispose until the next
 * Get.
 */
#include "External/Services/Utils/Runtime/Functional/StringBuilderPool.hpp"

#include <gtest/gtest.h>

#include "engine/context/ScopedContext.hpp"

namespace {

namespace StringBuilderPool = Quillon::Services::Collections::StringBuilderPool;

class StringBuilderPoolTests : public testing::Test {
  Engine::ScopedContext context_;  // a fresh, empty pool per test
};

TEST_F(StringBuilderPoolTests, ABuilderIsClearedWhenItGoesOutNotWhenItComesBack) {
  std::shared_ptr<std::string> sb;
  auto handle = StringBuilderPool::Get(sb);
  *sb += "text";
  handle.Dispose();
  EXPECT_EQ(*sb, "text") << "an idle builder keeps what it held";

  std::shared_ptr<std::string> again;
  auto second = StringBuilderPool::Get(again);
  // The one idle builder is lent again, now emptied.
  EXPECT_EQ(again, sb);
  EXPECT_EQ(*again, "");
  second.Dispose();
}

TEST_F(StringBuilderPoolTests, OutstandingBuildersAreDistinct) {
  std::shared_ptr<std::string> a, b;
  auto ha = StringBuilderPool::Get(a);
  auto hb = StringBuilderPool::Get(b);
  EXPECT_NE(a, b);
  ha.Dispose();
  hb.Dispose();
  // The builder is already back, so a second return is refused.
  EXPECT_THROW(hb.Dispose(), Support::InvalidOperationException);
}

}  // namespace
