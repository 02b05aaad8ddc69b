/*
 * Backs the list helpers' random draws with one Mersenne Twister generator per engine context.
 */
#include "External/Services/Utils/Runtime/ListExtensions.hpp"

#include "engine/context/PerEngine.hpp"
#include "engine/random/Random.hpp"

namespace Exts::ListExtensions {
namespace {

struct Generator {
  std::mt19937 engine{static_cast<uint32_t>(Engine::Random::EntropySeed())};
};

}  // namespace

std::mt19937& random() {
  static Engine::PerEngine<Generator> generator;
  return generator->engine;
}

// The distribution includes both bounds, hence n - 1; n = 1 can only give 0.
int32_t detail::NextIndex(int32_t n) { return std::uniform_int_distribution<int32_t>(0, n - 1)(random()); }

void Main() {
  std::vector<int32_t> list{1, 2, 3, 4, 5};
  Shuffle(list);
}

}  // namespace Exts::ListExtensions
