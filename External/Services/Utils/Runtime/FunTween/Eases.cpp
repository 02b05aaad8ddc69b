/*
 * Defines the standard eases as constants and builds punch eases. A standard ease is only a
 * function pointer, so kindOf can recognise it by comparison. A punch ease also carries a shared
 * table, which punch fills once and PunchAt reads on each call.
 */
#include "External/Services/Utils/Runtime/FunTween/Eases.hpp"

#include <algorithm>
#include <iterator>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/BuiltinEases.hpp"

namespace Fablet::engine::Tween::fun_tween {
namespace {

// An ease's function: the formula of BuiltinEases, which takes no state.
template <float (*Formula)(float)>
float Standard(const void*, float p) {
  // Formula is a template argument, so each formula gets a function with its own address, which
  // kindOf needs to tell the eases apart.
  return Formula(p);
}

// The segment tables of a punch ease, fixed when it is built.
struct Punch {
  // Each segment's share of the progress, growing from first to last and adding up to about 1.
  std::vector<float> lengths;
  // The value reached at the end of each segment; the next segment starts from it.
  std::vector<float> targets;
};

float PunchAt(const void* state, float p) {
  // The cast is unchecked, so this function must only be paired with a Punch, as Eases::punch
  // does.
  const auto& punch = *static_cast<const Punch*>(state);
  const size_t n = punch.lengths.size();
  size_t k = 0;
  // Leaves p as the distance into segment k. Stopping at n - 1 keeps the index in range when p is
  // above 1 or rounding leaves the lengths short of it.
  while (k < n - 1 && p > punch.lengths[k]) {
    p -= punch.lengths[k];
    ++k;
  }
  const float from = k == 0 ? 0 : punch.targets[k - 1];
  const float to = punch.targets[k];
  // QuadOut slows the move as it nears the target, and the clamp keeps the result between from and
  // to. With two segments of 1/3 and 2/3, p = 0.5 lies a quarter into the second: u = 0.4375, and
  // going from 1 to 0 gives 0.5625.
  const float u = std::clamp(BuiltinEases::QuadOut(p / punch.lengths[k]), 0.0f, 1.0f);
  return from + (to - from) * u;
}

}  // namespace

// constinit makes these ready before any dynamic initialisation, so static objects in other files
// can use them.
constinit const Ease Eases::linear{&Standard<&BuiltinEases::Linear>};
constinit const Ease Eases::quadIn{&Standard<&BuiltinEases::QuadIn>};
constinit const Ease Eases::quadOut{&Standard<&BuiltinEases::QuadOut>};
constinit const Ease Eases::quadInOut{&Standard<&BuiltinEases::QuadInOut>};
constinit const Ease Eases::cubicIn{&Standard<&BuiltinEases::CubicIn>};
constinit const Ease Eases::cubicOut{&Standard<&BuiltinEases::CubicOut>};
constinit const Ease Eases::cubicInOut{&Standard<&BuiltinEases::CubicInOut>};
constinit const Ease Eases::quartIn{&Standard<&BuiltinEases::QuartIn>};
constinit const Ease Eases::quartOut{&Standard<&BuiltinEases::QuartOut>};
constinit const Ease Eases::quartInOut{&Standard<&BuiltinEases::QuartInOut>};
constinit const Ease Eases::quintIn{&Standard<&BuiltinEases::QuintIn>};
constinit const Ease Eases::quintOut{&Standard<&BuiltinEases::QuintOut>};
constinit const Ease Eases::quintInOut{&Standard<&BuiltinEases::QuintInOut>};
constinit const Ease Eases::sineIn{&Standard<&BuiltinEases::SineIn>};
constinit const Ease Eases::sineOut{&Standard<&BuiltinEases::SineOut>};
constinit const Ease Eases::sineInOut{&Standard<&BuiltinEases::SineInOut>};
constinit const Ease Eases::circularIn{&Standard<&BuiltinEases::CircularIn>};
constinit const Ease Eases::circularOut{&Standard<&BuiltinEases::CircularOut>};
constinit const Ease Eases::circularInOut{&Standard<&BuiltinEases::CircularInOut>};
constinit const Ease Eases::expoIn{&Standard<&BuiltinEases::ExpoIn>};
constinit const Ease Eases::expoOut{&Standard<&BuiltinEases::ExpoOut>};
constinit const Ease Eases::expoInOut{&Standard<&BuiltinEases::ExpoInOut>};
constinit const Ease Eases::elasticIn{&Standard<&BuiltinEases::ElasticIn>};
constinit const Ease Eases::elasticOut{&Standard<&BuiltinEases::ElasticOut>};
constinit const Ease Eases::elasticInOut{&Standard<&BuiltinEases::ElasticInOut>};
constinit const Ease Eases::backIn{&Standard<&BuiltinEases::BackIn>};
constinit const Ease Eases::backOut{&Standard<&BuiltinEases::BackOut>};
constinit const Ease Eases::backInOut{&Standard<&BuiltinEases::BackInOut>};
constinit const Ease Eases::bounceIn{&Standard<&BuiltinEases::BounceIn>};
constinit const Ease Eases::bounceOut{&Standard<&BuiltinEases::BounceOut>};
constinit const Ease Eases::bounceInOut{&Standard<&BuiltinEases::BounceInOut>};

EaseKind Eases::kindOf(const Ease& ease) {
  static const Ease* const standard[] = {
      &linear,       &quadIn,      &quadOut,       &quadInOut, &cubicIn,    &cubicOut,  &cubicInOut, &quartIn,
      &quartOut,     &quartInOut,  &quintIn,       &quintOut,  &quintInOut, &sineIn,    &sineOut,    &sineInOut,
      &circularIn,   &circularOut, &circularInOut, &expoIn,    &expoOut,    &expoInOut, &elasticIn,  &elasticOut,
      &elasticInOut, &backIn,      &backOut,       &backInOut, &bounceIn,   &bounceOut, &bounceInOut};
  // An empty Ease acts as the identity but holds no function, so it comes back as custom and not
  // as linear.
  for (size_t i = 0; i < std::size(standard); ++i)
    if (*standard[i] == ease) return static_cast<EaseKind>(i);
  return EaseKind::custom;
}

Ease Eases::punch(int32_t vibrato, float elasticity) {
  const float e = std::clamp(elasticity, 0.0f, 1.0f);
  // At least two segments are needed, because the first target is 1 and the last is 0.
  const int32_t n = vibrato < 2 ? 2 : vibrato;
  auto table = std::make_shared<Punch>();
  table->lengths.resize(static_cast<size_t>(n));
  float sum = 0;
  for (int32_t i = 0; i < n; ++i) {
    table->lengths[static_cast<size_t>(i)] = static_cast<float>(i + 1) / static_cast<float>(n);
    sum += table->lengths[static_cast<size_t>(i)];
  }
  // Scales the lengths to add up to 1. For n = 4 they start as 0.25, 0.5, 0.75 and 1 with sum 2.5,
  // and become 0.1, 0.2, 0.3 and 0.4.
  const float scale = 1 / sum;
  for (float& length : table->lengths) length *= scale;

  table->targets.resize(static_cast<size_t>(n));
  table->targets[0] = 1;
  for (int32_t j = 1; j < n - 1; ++j) {
    // For n = 4 and e = 0.5, j = 1 gives a = 1 and target -0.5, and j = 2 gives a = 0.75 and
    // target 0.75, so the targets are 1, -0.5, 0.75, 0.
    const float a = 1 - static_cast<float>(j - 1) / static_cast<float>(n);
    table->targets[static_cast<size_t>(j)] = j % 2 == 1 ? -a * e : a;
  }
  table->targets[static_cast<size_t>(n - 1)] = 0;
  // Copies of this ease share the table and compare equal; a second call with the same arguments
  // makes a new table and so an unequal ease.
  return Ease(&PunchAt, std::move(table));
}

}  // namespace Fablet::engine::Tween::fun_tween
