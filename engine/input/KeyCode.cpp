/*
 * Converts key codes to names and back. Both directions search the kNamed table first and then
 * fall back on arithmetic over runs of consecutive codes: letters, digits and function keys. Names
 * are case-sensitive.
 */
#include "engine/input/KeyCode.hpp"

#include <array>
#include <utility>

namespace Engine {

namespace {

constexpr std::array<std::pair<std::string_view, KeyCode>, 26> kNamed{{
    {"None", KeyCode::None},           {"Backspace", KeyCode::Backspace},
    {"Tab", KeyCode::Tab},             {"Return", KeyCode::Return},
    {"Escape", KeyCode::Escape},       {"Space", KeyCode::Space},
    {"Delete", KeyCode::Delete},       {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow}, {"RightArrow", KeyCode::RightArrow},
    {"LeftArrow", KeyCode::LeftArrow}, {"RightShift", KeyCode::RightShift},
    {"LeftShift", KeyCode::LeftShift}, {"RightControl", KeyCode::RightControl},
    {"LeftControl", KeyCode::LeftControl}, {"RightAlt", KeyCode::RightAlt},
    {"LeftAlt", KeyCode::LeftAlt},     {"Menu", KeyCode::Menu},
    {"Mouse0", KeyCode::Mouse0},       {"Mouse1", KeyCode::Mouse1},
    {"Mouse2", KeyCode::Mouse2},       {"F1", KeyCode::F1},
    {"F2", KeyCode::F2},               {"F3", KeyCode::F3},
    {"F4", KeyCode::F4},               {"F5", KeyCode::F5},
}};

// The families whose names are a prefix and one character: letters, digits and F6-F12 (F1-F5 above).
std::optional<KeyCode> ParseFamily(std::string_view name) {
  // This test comes before the function keys, so a lone "F" is the letter.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::A) + (name[0] - 'A'));
  // "Alpha7" gives Alpha0 + 7, which relies on the digit codes being consecutive.
  if (name.size() == 6 && name.starts_with("Alpha") && name[5] >= '0' && name[5] <= '9')
    return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Alpha0) + (name[5] - '0'));
  // At most two digits can follow, so n stays below 100 and cannot overflow. "F12" builds 1, then
  // 12, and gives F1 + 11; "F0" and "F13" fall through to no value.
  if (name.starts_with("F") && name.size() <= 3) {
    int32_t n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::F1) + n - 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
  for (const auto& [text, code] : kNamed)
    if (text == name) return code;
  return ParseFamily(name);
}

std::string ToString(KeyCode code) {
  for (const auto& [text, named] : kNamed)
    if (named == code) return std::string(text);
  auto value = static_cast<int32_t>(code);
  // The plain numbers here and below must agree with the enum: 97 is the value of A, 48 of Alpha0,
  // and 281 is one less than F1. A value of 99 gives 'A' + 2, "C".
  if (code >= KeyCode::A && code <= KeyCode::Z) return std::string(1, static_cast<char>('A' + value - 97));
  if (code >= KeyCode::Alpha0 && code <= KeyCode::Alpha9) return "Alpha" + std::to_string(value - 48);
  if (code >= KeyCode::F1 && code <= KeyCode::F12) return "F" + std::to_string(value - 281);
  // A code without a name becomes its decimal number, which ParseKeyCode does not read back.
  return std::to_string(value);
}

}  // namespace Engine
