/*
 * Keeps one optional credential per engine context and turns it into a Basic authorization value
 * for a URL. Configure replaces the slot that current reads. AuthorizationFor takes the host out
 * of the URL and builds the value only after that host matched the configured one.
 */
#include "External/Services/Utils/Runtime/persistence/CachedJsonCredential.hpp"

#include <cstdint>

#include "engine/context/PerEngine.hpp"
#include "support/Format.hpp"

namespace Quillon::Services::Utils {

namespace {

std::optional<CachedJsonCredential>& Slot() {
  static Engine::PerEngine<std::optional<CachedJsonCredential>> credential;
  return credential.Get();
}

// Three bytes fill 24 bits, which are cut into four 6-bit digits, with '=' in place of missing
// bytes: the single byte "M" (77) gives digits 19 and 16, so "TQ==".
std::string Base64(std::string_view bytes) {
  static constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t chunk = static_cast<uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) chunk |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) chunk |= static_cast<uint8_t>(bytes[i + 2]);
    out += digits[(chunk >> 18) & 63];
    out += digits[(chunk >> 12) & 63];
    out += i + 1 < bytes.size() ? digits[(chunk >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? digits[chunk & 63] : '=';
  }
  return out;
}

// The host of an https URL (without user info or port); none for any other scheme.
std::optional<std::string_view> HttpsHost(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() < scheme.size()) return std::nullopt;
  for (size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return std::nullopt;
  std::string_view rest = url.substr(scheme.size());
  // The path, query and fragment go first, so that an '@' or ':' in them does not count:
  // "host:8443/a:b" becomes "host:8443" and then "host".
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (rest.find('@') != std::string_view::npos) return std::nullopt;
  return rest.substr(0, rest.find(':'));
}

bool SameHost(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

void CachedJsonCredential::Configure(std::optional<CachedJsonCredential> credential) { Slot() = std::move(credential); }

const std::optional<CachedJsonCredential>& CachedJsonCredential::current() { return Slot(); }

std::optional<std::string> CachedJsonCredential::AuthorizationFor(std::string_view url) const {
  auto urlHost = HttpsHost(url);
  // Without the empty test, an empty configured host would match a URL whose own host part is
  // empty.
  if (!urlHost || host.empty() || !SameHost(*urlHost, host)) return std::nullopt;
  return "Basic " + Base64(user + ":" + password);
}

}  // namespace Quillon::Services::Utils
