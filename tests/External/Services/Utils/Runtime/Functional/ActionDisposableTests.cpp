/*
 * Checks a disposable that wraps an action and runs it either once or on every Dispose, also when
 * the action disposes it again, throws or drops its last owner.
 */
#include "External/Services/Utils/Runtime/Functional/ActionDisposable.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "support/Exceptions.hpp"

namespace {

using Quillon::Services::Functional::ActionDisposable;

TEST(ActionDisposableTest, SingleUseRunsOnTheFirstDisposeOnly) {
  int runs = 0;
  ActionDisposable disposable([&] { ++runs; }, false);
  disposable.Dispose();
  disposable.Dispose();
  disposable.Dispose();
  EXPECT_EQ(runs, 1);
}

TEST(ActionDisposableTest, MultipleUseRunsOnEveryDispose) {
  int runs = 0;
  ActionDisposable disposable([&] { ++runs; }, true);
  disposable.Dispose();
  disposable.Dispose();
  disposable.Dispose();
  EXPECT_EQ(runs, 3);
}

TEST(ActionDisposableTest, CountsAsUsedBeforeTheActionRuns) {
  int runs = 0;
  std::shared_ptr<ActionDisposable> self;
  self = std::make_shared<ActionDisposable>(
      [&] {
        ++runs;
        // This inner call must find the disposable already used; if it were marked only after the
        // action, the two would call each other without end.
        self->Dispose();
      },
      false);
  self->Dispose();
  EXPECT_EQ(runs, 1);

  int failures = 0;
  ActionDisposable failing(
      [&] {
        ++failures;
        throw std::runtime_error("fails");
      },
      false);
  EXPECT_THROW(failing.Dispose(), std::runtime_error);
  // The throw has used it up as well, so a failed action is not tried again.
  failing.Dispose();
  EXPECT_EQ(failures, 1);
}

TEST(ActionDisposableTest, ActionMayDropTheLastOwner) {
  auto holder = std::make_shared<std::shared_ptr<ActionDisposable>>();
  bool ran = false;
  *holder = std::make_shared<ActionDisposable>(
      [holder, &ran] {
        // Frees the disposable while its own action runs. The next line still uses a capture, so
        // the running action has to outlive the object. The reset also breaks the ownership loop
        // between holder and action.
        holder->reset();
        ran = true;
      },
      false);
  std::weak_ptr<ActionDisposable> watch = *holder;
  (*holder)->Dispose();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(watch.expired());
}

TEST(ActionDisposableTest, RequiresAnAction) {
  EXPECT_THROW(ActionDisposable(nullptr, false), Support::ArgumentNullException);
}

}  // namespace
