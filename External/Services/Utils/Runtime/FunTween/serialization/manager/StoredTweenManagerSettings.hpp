/*
 * Gives the tween manager's settings their stored form: the two enums get a full name and a table
 * of value names, and a loop gets its two field keys. FunTweenManagerV2 visits a TweenTime and a
 * Loop among its fields.
 */
#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "External/Services/Utils/Runtime/FunTween/TweenManager.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTime.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/StoredStruct.hpp"
#include "support/EnumTraits.hpp"

// The stored forms of the tween manager's settings, so that scene data names only defined values.

template <>
struct Support::EnumTraits<Fablet::engine::Tween::fun_tween::TweenTime> {
  using E = Fablet::engine::Tween::fun_tween::TweenTime;
  static constexpr std::string_view fullName = "Fablet.engine.Tween.fun_tween.TweenTime";
  // The count is part of the type, so a new enumerator needs both a row and a higher number; a
  // count above the rows would leave empty entries at the end.
  static constexpr std::array<std::pair<E, std::string_view>, 5> members{
      {{E::OnUpdate, "OnUpdate"},
       {E::OnUpdateUnscaled, "OnUpdateUnscaled"},
       {E::OnLateUpdate, "OnLateUpdate"},
       {E::OnLateUpdateUnscaled, "OnLateUpdateUnscaled"},
       {E::OnFixedUpdate, "OnFixedUpdate"}}};
};

template <>
struct Support::EnumTraits<Fablet::engine::Tween::fun_tween::TweenManager::Loop::Mode> {
  using E = Fablet::engine::Tween::fun_tween::TweenManager::Loop::Mode;
  static constexpr std::string_view fullName = "Fablet.engine.Tween.fun_tween.TweenManager+Loop+Mode";
  static constexpr std::array<std::pair<E, std::string_view>, 2> members{{{E::Normal, "Normal"}, {E::YoYo, "YoYo"}}};
};

// A loop is stored as {"_times": n, "_mode": m}.
template <>
struct Engine::StoredFields<Fablet::engine::Tween::fun_tween::TweenManager::Loop> {
  // The loop is a non-const reference, so a visitor can fill the members as well as read them.
  static void Visit(Fablet::engine::Tween::fun_tween::TweenManager::Loop& loop, FieldVisitor& v) {
    v("_times", loop._times);
    v("_mode", loop._mode);
  }
};
