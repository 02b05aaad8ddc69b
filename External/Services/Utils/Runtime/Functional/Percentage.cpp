/*
 * Draws a random chance against the stored fraction and writes that fraction as percent text.
 */
#include "External/Services/Utils/Runtime/Functional/Percentage.hpp"

#include "engine/random/Random.hpp"
#include "support/NumberText.hpp"

namespace Quillon::Services::Functional {

// Strictly below: a fraction of 0 never succeeds, and 1 fails on a draw of exactly 1.
bool Percentage::checkRandomChance() const { return Engine::Random::value() < _value; }

std::string Percentage::ToString() const { return Support::FormatNumber(value100(), "G7") + "%"; }

}  // namespace Quillon::Services::Functional
