/*
 * Checks that a function signature, as compilers spell it, is cut down to the bare member name. A
 * table of fixed signatures covers the spellings of several compilers, and Probe then feeds in
 * what the compiler building the test really reports.
 */
#include "External/Services/Utils/Runtime/Functional/CallerMemberName.hpp"

#include <gtest/gtest.h>

#include <source_location>
#include <string_view>

namespace {

using Fablet::core::data::CallerMemberName;

// Each method passes its own signature on. Inside fromLambda the current function is the lambda's
// operator(), yet the expected name is the enclosing method, whereas Probe's own operator() must
// keep its name.
struct Probe {
  std::string_view fromMember() const { return CallerMemberName(std::source_location::current().function_name()); }
  std::string_view fromLambda() const {
    auto inner = [] { return CallerMemberName(std::source_location::current().function_name()); };
    return inner();
  }
  std::string_view operator()() const { return CallerMemberName(std::source_location::current().function_name()); }
};

TEST(CallerMemberNameTest, NamesTheMemberOfCompilerSignatures) {
  struct Case {
    std::string_view signature;
    std::string_view name;
  };
  // Parentheses and the word operator need care. In the function-pointer case the name Fp sits
  // inside the first parenthesis, "(anonymous namespace)" opens one before the name, and
  // cooperator merely contains the word. A lambda suffix is dropped, so main()::<lambda()> gives
  // main.
  const Case cases[] = {
      {"void Ns::Foo::Bar(int)", "Bar"},
      {"Ns::Foo::Foo()", "Foo"},
      {"Ns::Foo::~Foo()", "~Foo"},
      {"Ns::Foo::Bar(int)::<lambda()>", "Bar"},
      {"Ns::Foo::Bar(int)::<lambda(auto:3)> [with auto:3 = int]", "Bar"},
      {"main()::<lambda()>", "main"},
      {"bool Ns::Foo::operator==(const Ns::Foo&) const", "operator=="},
      {"void Ns::Foo::operator()() const", "operator()"},
      {"bool Ns::Foo::operator<(const Ns::Foo&) const", "operator<"},
      {"Ns::Foo::operator int() const", "operator int"},
      {"std::vector<T> Ns::Foo::Tm(T) [with T = int]", "Tm"},
      {"void Ns::Box<T>::Get() [with T = std::vector<int, std::allocator<int> >]", "Get"},
      {"static void (* Ns::Foo::Fp(int))(int)", "Fp"},
      {"void {anonymous}::Helper()", "Helper"},
      {"std::string_view (anonymous namespace)::Probe::fromMember() const", "fromMember"},
      {"auto (anonymous namespace)::Probe::fromLambda() const::(anonymous class)::operator()() const", "fromLambda"},
      {"int Ns::cooperator(int)", "cooperator"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CallerMemberName(c.signature), c.name) << c.signature;
}

TEST(CallerMemberNameTest, ReadsThisCompilersLocations) {
  Probe probe;
  EXPECT_EQ(probe.fromMember(), "fromMember");
  EXPECT_EQ(probe.fromLambda(), "fromLambda");
  EXPECT_EQ(probe(), "operator()");
}

}  // namespace
