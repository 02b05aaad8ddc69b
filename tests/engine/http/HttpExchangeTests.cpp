/*
 * Checks the text-level helpers of HTTP: form encoding, splitting a header line into name and
 * value, finding a header, and building a status line.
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

namespace Engine::Ports {
namespace {

TEST(HttpExchange, HeaderLinesAndLookUp) {
  // The split is at the first colon, so a URL value keeps its own colons. Blanks around the value
  // and the line end are trimmed.
  EXPECT_EQ(ParseHeaderLine("Content-Type:  text/plain \r\n"), (HttpHeader{"Content-Type", "text/plain"}));
  EXPECT_EQ(ParseHeaderLine("X-Empty:"), (HttpHeader{"X-Empty", ""}));
  EXPECT_EQ(ParseHeaderLine("Location: http://a:1/b"), (HttpHeader{"Location", "http://a:1/b"}));
  EXPECT_EQ(ParseHeaderLine("\r\n"), std::nullopt);
  EXPECT_EQ(ParseHeaderLine(" : value"), std::nullopt);
  std::vector<HttpHeader> headers{{"ETag", "1"}, {"etag", "2"}};
  // Names match without regard to case, and the first of several equal names wins.
  EXPECT_EQ(FindHeader(headers, "ETAG"), "1");
  EXPECT_EQ(FindHeader(headers, "Age"), std::nullopt);
  EXPECT_EQ(StatusLine(404), "HTTP/1.1 404 Not Found");
  // A code without a known reason phrase gives a line that ends after the number.
  EXPECT_EQ(StatusLine(599), "HTTP/1.1 599");
}

}  // namespace
}  // namespace Engine::Ports
