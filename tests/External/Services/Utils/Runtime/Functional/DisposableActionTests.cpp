/*
 * Pins down when a disposable runs its action: once after success, again after a throw, and not
 * when called from inside itself.
 */
#include "External/Services/Utils/Runtime/Functional/DisposableAction.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "support/Exceptions.hpp"

namespace {

using Quillon::Services::Functional::DisposableAction;

TEST(DisposableActionTest, RunsOnceTheActionHasReturned) {
  int runs = 0;
  DisposableAction disposable([&] { ++runs; });
  disposable.Dispose();
  disposable.Dispose();
  EXPECT_EQ(runs, 1);
}

TEST(DisposableActionTest, StaysArmedAfterAFailingAction) {
  int runs = 0;
  // The first call throws with runs at 1, so the action stays due. The second succeeds at 2, and
  // the third finds nothing left to do.
  DisposableAction disposable([&] {
    if (++runs == 1) throw std::runtime_error("first try fails");
  });
  EXPECT_THROW(disposable.Dispose(), std::runtime_error);
  disposable.Dispose();
  disposable.Dispose();
  EXPECT_EQ(runs, 2);
}

TEST(DisposableActionTest, ActionMayDropTheLastOwner) {
  // The action owns the holder and the holder owns the disposable, a cycle that only the action's
  // own reset breaks.
  auto holder = std::make_shared<std::shared_ptr<DisposableAction>>();
  int runs = 0;
  *holder = std::make_shared<DisposableAction>([holder, &runs] {
    // This may release the disposable while its Dispose is still running. The next line still
    // reads a capture, so the closure has to outlive the object that held it.
    holder->reset();
    ++runs;
  });
  std::weak_ptr<DisposableAction> watch = *holder;
  (*holder)->Dispose();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(watch.expired());
}

TEST(DisposableActionTest, ADisposeFromInsideTheActionDoesNothing) {
  int runs = 0;
  // The action captures this pointer by reference, since the disposable has no address to give
  // until it is constructed.
  DisposableAction* self = nullptr;
  DisposableAction disposable([&] {
    ++runs;
    self->Dispose();
  });
  self = &disposable;
  disposable.Dispose();
  disposable.Dispose();
  EXPECT_EQ(runs, 1);
}

TEST(DisposableActionTest, RequiresAnAction) { EXPECT_THROW(DisposableAction(nullptr), Support::ArgumentNullException); }

}  // namespace
