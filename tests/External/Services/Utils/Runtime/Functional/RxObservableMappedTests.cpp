/*
 * Tests an observable that applies a function to the values of another one. A Subscribe call on
 * the mapped object leads to a subscription on the source, so mapping work is repeated per
 * subscriber, and disposing the returned handle ends only that subscriber's feed.
 */
#include "External/Services/Utils/Runtime/Functional/RxObservableMapped.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Subject.hpp"
#include "support/Exceptions.hpp"

namespace {

using Quillon::Services::Functional::IRxObservable;
using Quillon::Services::Functional::RxObservableMapped;
using Quillon::Services::Functional::Subject;

TEST(RxObservableMappedTest, EachSubscriberGetsTheMappedValue) {
  auto subject = std::make_shared<Subject<int>>();
  int mapperRuns = 0;
  RxObservableMapped<int, std::string> mapped(subject, [&](const int& v) {
    ++mapperRuns;
    return "#" + std::to_string(v);
  });
  std::vector<std::string> got;
  auto a = mapped.Subscribe([&](const std::string& s) { got.push_back("a" + s); });
  auto b = mapped.Subscribe([&](const std::string& s) { got.push_back("b" + s); });
  subject->Push(4);
  EXPECT_EQ(got, (std::vector<std::string>{"a#4", "b#4"}));
  // One pushed value with two subscribers gives two runs, so a mapper with side effects would
  // repeat them.
  EXPECT_EQ(mapperRuns, 2);  // once per value per subscriber

  a->Dispose();  // removes the underlying subscription from the subject
  subject->Push(5);
  EXPECT_EQ(got, (std::vector<std::string>{"a#4", "b#4", "b#5"}));
}

TEST(RxObservableMappedTest, ASourceIsRequired) {
  // The constructor accepts a null source; the failure appears only at Subscribe.
  RxObservableMapped<int, int> mapped(nullptr, [](const int& v) { return v; });
  EXPECT_THROW(mapped.Subscribe([](const int&) {}), Support::NullReferenceException);
}

}  // namespace
