#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/Vector2.hpp"

namespace Engine {

// The words of one input script line after its head word (a step's name, or a frame line's event),
// kept as written. Words are separated by spaces or tabs; a "quoted text" is part of its word with
// its spaces (\" and \\ inside it stand for " and \); a word starting with # outside quotes begins a
// comment that runs to the end of the line. The readers give false with the reason on a bad word.
class ScriptArgs {
 public:
  // Splits a line into its words; false with the reason when a quote is left open.
  static bool Split(std::string_view line, std::vector<std::string>& words, std::string& error);
  // The text of a word that is bare or one quoted text, the quotes and escapes taken off; false for
  // a word with quotes inside it.
  static bool Unquote(std::string_view word, std::string& text, std::string& error);

  ScriptArgs(std::string name, std::vector<std::string> words) : name_(std::move(name)), words_(std::move(words)) {}

  const std::string& name() const { return name_; }
  size_t size() const { return words_.size(); }
  // The word as written (quotes kept); i < size().
  const std::string& operator[](size_t i) const { return words_[i]; }

  // Exactly n words.
  bool Count(size_t n, std::string& error) const;
  // From min to max words.
  bool CountBetween(size_t min, size_t max, std::string& error) const;
  bool Int(size_t i, int32_t& value, std::string& error) const;
  // A finite number.
  bool Float(size_t i, float& value, std::string& error) const;
  // Two numbers at i and i + 1: screen pixels.
  bool Pixels(size_t i, Vector2& value, std::string& error) const;
  // The word's text (see Unquote).
  bool Text(size_t i, std::string& value, std::string& error) const;

 private:
  std::string name_;
  std::vector<std::string> words_;
};

}  // namespace Engine
