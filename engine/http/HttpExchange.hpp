#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/http/HttpResult.hpp"

namespace Engine::Ports {

using HttpHeader = std::pair<std::string, std::string>;

// What a transport sends.
struct HttpRequestData {
  std::string method = "GET";
  std::string url;
  std::vector<HttpHeader> headers;  // in the order set
  std::string body;
  int32_t timeoutSeconds = 0;  // 0: the transport's default
};

// What a transport answers.
struct HttpResponseData {
  HttpResult result = HttpResult::InProgress;
  int64_t responseCode = 0;
  std::string error;  // empty on success
  std::vector<uint8_t> body;
  std::vector<HttpHeader> headers;

  static HttpResponseData Failure(HttpResult result, std::string error, int64_t responseCode = 0) {
    HttpResponseData response;
    response.result = result;
    response.error = std::move(error);
    response.responseCode = responseCode;
    return response;
  }
};

// The value of the first header of that name, compared without case; none when absent.
std::optional<std::string> FindHeader(const std::vector<HttpHeader>& headers, std::string_view name);
// One received header line ("Name: value", white space around both trimmed); none for a line
// without a colon or with an empty name.
std::optional<HttpHeader> ParseHeaderLine(std::string_view line);
// Why the header cannot go out as one header line: a name that is not a token (RFC 9110: letters,
// digits and !#$%&'*+-.^_`|~, at least one) or a value holding CR, LF or NUL, which would end the
// line and smuggle in more headers. None when it can. The value never appears in the text.
std::optional<std::string> HeaderFault(const HttpHeader& header);
// The status line text of a code, as "HTTP/1.1 404 Not Found".
std::string StatusLine(int64_t code);

}  // namespace Engine::Ports
