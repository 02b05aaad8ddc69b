/*
 * Checks outgoing HTTP headers and parses, looks up and words incoming ones, keeping no state.
 * HeaderFault guards what is sent, while ParseHeaderLine turns received lines into the pairs that
 * FindHeader searches. StatusLine builds a text from a numeric code alone, so it needs no answer
 * from a server.
 */
#include "engine/http/HttpExchange.hpp"

#include <algorithm>
#include <cctype>

namespace Engine::Ports {
namespace {

// The casts to unsigned char matter, because tolower is undefined for the negative values a plain
// char can have.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A code not listed gives an empty phrase, which StatusLine relies on to leave out the separating
// space.
std::string_view ReasonPhrase(int64_t code) {
  switch (code) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "";
  }
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// The ranges are spelled out because isalnum would depend on the locale.
bool IsTokenCharacter(unsigned char c) {
  bool alphanumeric = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  return alphanumeric || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::optional<std::string> HeaderFault(const HttpHeader& header) {
  const auto& [name, value] = header;
  if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return IsTokenCharacter(static_cast<unsigned char>(c)); }))
    return "a header name is empty or holds a character other than letters, digits and !#$%&'*+-.^_`|~";
  // The explicit length 3 keeps the NUL in the search set; without it the literal would end before
  // the NUL.
  if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
    return "the value of the header \"" + name + "\" holds CR, LF or NUL";
  return std::nullopt;
}

// Only the first colon splits, so "Host: a:80" gives "Host" and "a:80". A line "X:" gives an empty
// value, which is accepted.
std::optional<HttpHeader> ParseHeaderLine(std::string_view line) {
  size_t colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view name = Trim(line.substr(0, colon));
  if (name.empty()) return std::nullopt;
  return HttpHeader{std::string(name), std::string(Trim(line.substr(colon + 1)))};
}

std::optional<std::string> FindHeader(const std::vector<HttpHeader>& headers, std::string_view name) {
  for (const auto& [key, value] : headers)
    if (EqualsIgnoringCase(key, name)) return value;
  return std::nullopt;
}

// 404 gives "HTTP/1.1 404 Not Found"; 418 has no phrase here and gives "HTTP/1.1 418".
std::string StatusLine(int64_t code) {
  std::string line = "HTTP/1.1 " + std::to_string(code);
  std::string_view reason = ReasonPhrase(code);
  if (!reason.empty()) (line += ' ') += reason;
  return line;
}

}  // namespace Engine::Ports
