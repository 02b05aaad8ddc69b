/*
 * Checks that the decoder accepts standard Base64, with white space skipped, and returns no value
 * for malformed text.
 */
#include "External/Services/Utils/Runtime/Base64.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Quillon::Services::Utils::Base64::Decode;

// Keeps failure apart from an empty result: empty input yields an empty string, not nullopt.
std::optional<std::string> DecodeText(const std::string& text) {
  auto bytes = Decode(text);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

TEST(Base64Test, DecodesStandardTextWithPaddingAndWhiteSpace) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", ""}, {"TWFu", "Man"}, {"TWE=", "Ma"}, {"TQ==", "M"}, {"TW Fu\r\nTQ==", "ManM"}, {"+/8=", "\xfb\xff"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(DecodeText(text), expected) << text;
}

// Covers missing, excessive and misplaced padding, foreign characters, the URL alphabet and data
// after padding.
TEST(Base64Test, RefusesEverythingElse) {
  for (const std::string text : {"TWF", "T===", "====", "TW=u", "TWF*", "TW-_", "TQ==TWFu"})
    EXPECT_EQ(DecodeText(text), std::nullopt) << text;
}

}  // namespace
