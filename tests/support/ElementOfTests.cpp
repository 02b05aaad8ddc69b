/*
 * Checks at compile time that ElementOf finds a template's argument from a derived class, so a
 * wrong answer stops the build.
 */
#include "support/ElementOf.hpp"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

template <class A = void>
struct Source;
template <>
struct Source<void> {
  virtual ~Source() = default;
};
// Inheritance is virtual so that Both, reaching Source by two paths, holds a single base and the
// conversion to it is unambiguous.
template <class A>
struct Source : virtual Source<> {};

template <class A>
struct Value : virtual Source<A> {};
template <class A>
struct Stream : virtual Source<A> {};
template <class A>
struct Both : Stream<A>, Value<A> {};
struct Plain : Value<float> {};

TEST(ElementOfTest, FindsTheArgumentThroughAnyDerivedClass) {
  static_assert(std::is_same_v<Support::ElementOf<Source, Source<int>>, int>);
  static_assert(std::is_same_v<Support::ElementOf<Source, Both<int>>, int>);
  static_assert(std::is_same_v<Support::ElementOf<Value, Both<const char*>>, const char*>);
  static_assert(std::is_same_v<Support::ElementOf<Source, const Plain>, float>);
  SUCCEED();
}

}  // namespace
