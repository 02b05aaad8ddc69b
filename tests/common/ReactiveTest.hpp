#pragma once
#include <memory>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "tests/common/LogRecorder.hpp"

namespace TestCommon {

// A test whose subscriptions go to `tracker`, which is disposed after each test while Base (a
// LogRecorder, or another fixture with an engine context) still lives. Its program links reactive.
template <class Base = LogRecorder>
class ReactiveTest : public Base {
 protected:
  void TearDown() override {
    tracker->Dispose();
    Base::TearDown();
  }
  // Subscribes to source with the tracker and appends every value it gives to into.
  template <class Src, class A>
  void Record(const std::shared_ptr<Src>& source, std::vector<A>& into) {
    Fablet::core::reactive::ObservableSubscribeOps::Subscribe(source, tracker,
                                                              [&into](const A& a) { into.push_back(a); });
  }

  std::shared_ptr<Fablet::core::reactive::DisposableTracker> tracker = Fablet::core::reactive::DisposableTracker::New();
};

}  // namespace TestCommon
