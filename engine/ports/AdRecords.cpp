/*
 * Turns ad errors and impression records into one-line text.
 */
#include "engine/ports/IAdMediation.hpp"
#include "support/NumberText.hpp"

namespace Engine::Ports {

std::string AdError::ToString() const { return "code " + std::to_string(code) + ": " + message; }

std::string ImpressionData::ToString() const {
  // Revenue is optional: an absent value prints as "none", which keeps it apart from a reported 0.
  return "auction " + auctionId + ", unit " + adUnitId + ", " + adFormat + ", network " + adNetwork + ", instance " +
         instanceName + ", revenue " + (revenue ? Support::ShortestText(*revenue) : std::string("none"));
}

}  // namespace Engine::Ports
