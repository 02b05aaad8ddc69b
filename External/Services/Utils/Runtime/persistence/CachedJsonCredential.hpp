#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Quillon::Services::Utils {

// The HTTP Basic credential of the cached-JSON downloads: a setting the app configures at start-up
// from its configuration (there is no built-in default). It is never logged, and only sent over
// https to the configured host. One per engine context.
struct CachedJsonCredential {
  std::string host;
  std::string user;
  std::string password;

  // Replaces the credential of the current context; none stops sending one.
  static void Configure(std::optional<CachedJsonCredential> credential);
  static const std::optional<CachedJsonCredential>& current();

  // "Basic " + Base64(user ":" password) when url is https on host; none otherwise.
  std::optional<std::string> AuthorizationFor(std::string_view url) const;
};

}  // namespace Quillon::Services::Utils
