/*
 * Defines the numeric codes under which standard eases are stored, their conversion to an ease and
 * the table of their names. The three have to stay in step: a new ease needs an enumerator, a case
 * in toEase and an entry in the table.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "External/Services/Utils/Runtime/FunTween/Ease.hpp"
#include "support/EnumTraits.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

// A standard ease by its stored code; the codes are the stored format.
enum class SimpleSerializedEase : uint16_t {
  Linear = 0,
  // Each family from here on starts at a multiple of ten and adds 0 for in, 1 for out and 2 for
  // in-out, so CubicOut is 20 + 1 = 21. Renumbering one would change what already stored data
  // means.
  QuadIn = 10,
  QuadOut = 11,
  QuadInOut = 12,
  CubicIn = 20,
  CubicOut = 21,
  CubicInOut = 22,
  QuartIn = 30,
  QuartOut = 31,
  QuartInOut = 32,
  QuintIn = 40,
  QuintOut = 41,
  QuintInOut = 42,
  SineIn = 50,
  SineOut = 51,
  SineInOut = 52,
  CircularIn = 60,
  CircularOut = 61,
  CircularInOut = 62,
  ExpoIn = 70,
  ExpoOut = 71,
  ExpoInOut = 72,
  ElasticIn = 80,
  ElasticOut = 81,
  ElasticInOut = 82,
  BackIn = 90,
  BackOut = 91,
  BackInOut = 92,
  BounceIn = 100,
  BounceOut = 101,
  BounceInOut = 102,
};

namespace SimpleSerializedEase_ {
// The standard ease of the code; an undefined code throws Support::Exception "Unknown ease {0}!".
Ease toEase(SimpleSerializedEase simple);
}  // namespace SimpleSerializedEase_

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases

// Gives the enum its names for text output such as the stored eases' ToString. It stands beside
// the enum so that code using the enum sees it before the traits are needed.
template <>
struct Support::EnumTraits<Fablet::engine::Tween::fun_tween::serialization::eases::SimpleSerializedEase> {
  using E = Fablet::engine::Tween::fun_tween::serialization::eases::SimpleSerializedEase;
  static constexpr std::string_view fullName = "Fablet.engine.Tween.fun_tween.serialization.eases.SimpleSerializedEase";
  // The size is written out: a 32nd entry fails to compile unless it is raised, while a size too
  // large leaves zeroed pairs, which read as Linear with an empty name.
  static constexpr std::array<std::pair<E, std::string_view>, 31> members{{
      {E::Linear, "Linear"},
      {E::QuadIn, "QuadIn"},
      {E::QuadOut, "QuadOut"},
      {E::QuadInOut, "QuadInOut"},
      {E::CubicIn, "CubicIn"},
      {E::CubicOut, "CubicOut"},
      {E::CubicInOut, "CubicInOut"},
      {E::QuartIn, "QuartIn"},
      {E::QuartOut, "QuartOut"},
      {E::QuartInOut, "QuartInOut"},
      {E::QuintIn, "QuintIn"},
      {E::QuintOut, "QuintOut"},
      {E::QuintInOut, "QuintInOut"},
      {E::SineIn, "SineIn"},
      {E::SineOut, "SineOut"},
      {E::SineInOut, "SineInOut"},
      {E::CircularIn, "CircularIn"},
      {E::CircularOut, "CircularOut"},
      {E::CircularInOut, "CircularInOut"},
      {E::ExpoIn, "ExpoIn"},
      {E::ExpoOut, "ExpoOut"},
      {E::ExpoInOut, "ExpoInOut"},
      {E::ElasticIn, "ElasticIn"},
      {E::ElasticOut, "ElasticOut"},
      {E::ElasticInOut, "ElasticInOut"},
      {E::BackIn, "BackIn"},
      {E::BackOut, "BackOut"},
      {E::BackInOut, "BackInOut"},
      {E::BounceIn, "BounceIn"},
      {E::BounceOut, "BounceOut"},
      {E::BounceInOut, "BounceInOut"},
  }};
};
