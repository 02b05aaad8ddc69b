/*
 * Replaces a secret with its length in bytes, so a multibyte character counts more than once.
 */
#include "engine/ports/Secret.hpp"

namespace Engine::Ports {

std::string Masked(std::string_view secret) {
  return "<secret: " + std::to_string(secret.size()) + " characters>";
}

}  // namespace Engine::Ports
