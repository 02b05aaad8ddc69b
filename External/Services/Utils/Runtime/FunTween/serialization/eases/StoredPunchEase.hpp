#pragma once
#include <cstdint>
#include <string>

#include "External/Services/Utils/Runtime/FunTween/Ease.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases::detail {

// The most punch segments a stored ease may ask for; a punch keeps a table per segment, so a stored
// vibrato from bad data could otherwise ask for gigabytes.
inline constexpr int32_t kMaxStoredVibrato = 1000;

// Eases::punch of the stored parameters; a vibrato above kMaxStoredVibrato logs an error and is
// bounded.
Ease StoredPunchEase(int32_t vibrato, float elasticity);
// "Punch(v: 10, e: 1)"
std::string PunchEaseName(int32_t vibrato, float elasticity);

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases::detail
