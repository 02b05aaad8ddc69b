/*
 * Defines the language codes and the trait that pairs each one with its name as text. The enum and
 * the table are separate lists kept in step by hand.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// The device's language.
enum class SystemLanguage : int32_t {
  // A zero-initialised value means Afrikaans, not Unknown, so a default has to be set explicitly.
  Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6, Czech = 7,
  Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13, French = 14, German = 15,
  Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22,
  Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29,
  Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36,
  // From 40 on, the alphabetical order ends. Chinese (6), ChineseSimplified (40) and
  // ChineseTraditional (41) are distinct values, so a test for one does not match the others.
  Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Hindi = 42,
  Unknown = 43
};

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::SystemLanguage> {
  using L = Engine::SystemLanguage;
  static constexpr std::string_view fullName = "Engine.SystemLanguage";
  // The 44 pairs cover values 0 to 43 in value order, so members[10] is English. A new language
  // needs an enumerator, a pair and a size of 45; raising the size alone would add a last pair of
  // Afrikaans with an empty name.
  static constexpr std::array<std::pair<L, std::string_view>, 44> members{{
      {L::Afrikaans, "Afrikaans"}, {L::Arabic, "Arabic"}, {L::Basque, "Basque"}, {L::Belarusian, "Belarusian"},
      {L::Bulgarian, "Bulgarian"}, {L::Catalan, "Catalan"}, {L::Chinese, "Chinese"}, {L::Czech, "Czech"},
      {L::Danish, "Danish"}, {L::Dutch, "Dutch"}, {L::English, "English"}, {L::Estonian, "Estonian"},
      {L::Faroese, "Faroese"}, {L::Finnish, "Finnish"}, {L::French, "French"}, {L::German, "German"},
      {L::Greek, "Greek"}, {L::Hebrew, "Hebrew"}, {L::Hungarian, "Hungarian"}, {L::Icelandic, "Icelandic"},
      {L::Indonesian, "Indonesian"}, {L::Italian, "Italian"}, {L::Japanese, "Japanese"}, {L::Korean, "Korean"},
      {L::Latvian, "Latvian"}, {L::Lithuanian, "Lithuanian"}, {L::Norwegian, "Norwegian"}, {L::Polish, "Polish"},
      {L::Portuguese, "Portuguese"}, {L::Romanian, "Romanian"}, {L::Russian, "Russian"},
      {L::SerboCroatian, "SerboCroatian"}, {L::Slovak, "Slovak"}, {L::Slovenian, "Slovenian"},
      {L::Spanish, "Spanish"}, {L::Swedish, "Swedish"}, {L::Thai, "Thai"}, {L::Turkish, "Turkish"},
      {L::Ukrainian, "Ukrainian"}, {L::Vietnamese, "Vietnamese"}, {L::ChineseSimplified, "ChineseSimplified"},
      {L::ChineseTraditional, "ChineseTraditional"}, {L::Hindi, "Hindi"}, {L::Unknown, "Unknown"},
  }};
};
