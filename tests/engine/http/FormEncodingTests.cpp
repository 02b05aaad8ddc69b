/*
 * Checks form encoding: fields keep their order, spaces become '+', and UTF-8 is escaped byte by
 * byte.
 */
#include <gtest/gtest.h>

#include "engine/http/Request.hpp"

namespace Engine::Http {
namespace {

TEST(FormEncoding, EncodesFieldsInOrder) {
  EXPECT_EQ(EncodeForm({}), "");
  EXPECT_EQ(EncodeForm({{"text", "hi"}}), "text=hi");
  EXPECT_EQ(EncodeForm({{"a b", "x&y=z"}, {"c", "\xC3\xA9~*-._"}}), "a+b=x%26y%3Dz&c=%C3%A9%7E*-._");
}

}  // namespace
}  // namespace Engine::Http
