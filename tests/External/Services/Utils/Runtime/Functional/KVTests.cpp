/*
 * Checks that KV::A returns a std::pair whose types are deduced from its arguments, with the key
 * first and the value second.
 */
#include "External/Services/Utils/Runtime/Functional/KV.hpp"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

namespace KV = Quillon::Services::Functional::KV;

TEST(KVTests, APairReadsBackItsKeyAndValue) {
  auto pair = KV::A(std::string("k"), 7);
  static_assert(std::is_same_v<decltype(pair), std::pair<std::string, int>>);
  EXPECT_EQ(pair.first, "k");
  EXPECT_EQ(pair.second, 7);
}

}  // namespace
