/*
 * Checks the task form of asset loading, where the result arrives as frames are stepped. A missing
 * asset completes with null, while cancelling makes Result throw.
 */
#include "engine/scenes/ResourcesAsync.hpp"

#include <gtest/gtest.h>

#include "engine/async/AsyncErrors.hpp"
#include "engine/async/CancellationSource.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/TextAsset.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using ResourcesAsyncTest = Testing::WorldTest;

TEST_F(ResourcesAsyncTest, CompletesWithTheAssetOrNull) {
  Content::current().AddFile("Resources/Texts/a.txt", "a");
  Task<TextAsset*> found = Resources::LoadAsync<TextAsset>("Texts/a", {});
  Task<TextAsset*> missing = Resources::LoadAsync<TextAsset>("Texts/none", {});
  StepFrames(2);
  ASSERT_TRUE(found.IsCompleted());
  EXPECT_EQ("a", found.Result()->text());
  EXPECT_EQ(nullptr, missing.Result());
}

TEST_F(ResourcesAsyncTest, ACancelledTokenFaultsTheTask) {
  Content::current().AddFile("Resources/Texts/a.txt", "a");
  CancellationSource source;
  Task<TextAsset*> load = Resources::LoadAsync<TextAsset>("Texts/a", source.Token());
  // Cancelled before any frame is stepped, while the load is still pending. The task still counts
  // as completed; the cancellation shows only when its result is read.
  source.Cancel();
  StepFrames(2);
  ASSERT_TRUE(load.IsCompleted());
  EXPECT_THROW(load.Result(), OperationCanceledError);
}

}  // namespace
}  // namespace Engine
