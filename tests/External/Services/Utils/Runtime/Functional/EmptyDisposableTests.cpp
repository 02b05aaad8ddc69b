/*
 * Checks that the shared disposable exists, that a copied handle points at that same object, and
 * that disposing it twice neither throws nor replaces it.
 */
#include "External/Services/Utils/Runtime/Functional/EmptyDisposable.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Quillon::Services::Functional::EmptyDisposable;

TEST(EmptyDisposableTest, OneSharedInstanceThatDoesNothing) {
  ASSERT_NE(EmptyDisposable::instance, nullptr);
  std::shared_ptr<Support::IDisposable> handle = EmptyDisposable::instance;
  EXPECT_EQ(handle.get(), EmptyDisposable::instance.get());
  handle->Dispose();
  handle->Dispose();
  EXPECT_EQ(EmptyDisposable::instance.get(), handle.get());
}

}  // namespace
