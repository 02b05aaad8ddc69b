/*
 * Cuts a script line into words and reads those words as numbers, pixels or text. Split keeps
 * quotes and escapes as written, so a word such as @"My Menu"[0] stays whole, and Unquote strips
 * them later when a reader asks for text. Failures return false and put the reason in error.
 */
#include "engine/input/ScriptArgs.hpp"

#include <cmath>
#include <limits>

#include "support/Parse.hpp"

namespace Engine {

namespace {

// The carriage return counts as space so that a CRLF line ending does not stick to the last word.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

}  // namespace

bool ScriptArgs::Split(std::string_view line, std::vector<std::string>& words, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    // A # is tested only where a word starts, so a#b remains one word.
    if (i == line.size() || line[i] == '#') break;
    size_t start = i;
    bool quoted = false;
    for (; i < line.size() && (quoted || !IsSpace(line[i])); ++i) {
      // Steps over the escaped character so that \" does not close the quote. Outside quotes a
      // backslash is an ordinary character.
      if (quoted && line[i] == '\\' && i + 1 < line.size())
        ++i;
      else if (line[i] == '"')
        quoted = !quoted;
    }
    if (quoted) {
      error = "a quoted text is not closed";
      return false;
    }
    // Words are appended to what the vector already holds, and those found before an error stay in
    // it.
    words.emplace_back(line.substr(start, i - start));
  }
  return true;
}

bool ScriptArgs::Unquote(std::string_view word, std::string& text, std::string& error) {
  // text is cleared before word is read, so word must not be a view into text.
  text.clear();
  bool quoted = !word.empty() && word.front() == '"';
  if (!quoted) {
    if (word.find('"') == std::string_view::npos) {
      text = word;
      return true;
    }
  } else {
    size_t i = 1;
    for (; i < word.size() && word[i] != '"'; ++i) {
      if (word[i] == '\\' && i + 1 < word.size()) ++i;
      text += word[i];
    }
    // The closing quote must be the last character: "" passes as empty text, while "a"b and an
    // unclosed quote fail. On failure text may hold a partial result.
    if (i + 1 == word.size()) return true;
  }
  error = "expected a word or one \"quoted text\", found " + std::string(word);
  return false;
}

bool ScriptArgs::Count(size_t n, std::string& error) const {
  if (words_.size() == n) return true;
  error = Quoted(name_) + " takes " + std::to_string(n) + " value(s), " + std::to_string(words_.size()) + " given";
  return false;
}

bool ScriptArgs::CountBetween(size_t min, size_t max, std::string& error) const {
  if (words_.size() >= min && words_.size() <= max) return true;
  error = Quoted(name_) + " takes " + std::to_string(min) + " to " + std::to_string(max) + " value(s), " +
          std::to_string(words_.size()) + " given";
  return false;
}

bool ScriptArgs::Int(size_t i, int32_t& value, std::string& error) const {
  if (i < words_.size() && Support::TryParseInt32(words_[i], value)) return true;
  // Tells a malformed word from a missing one, since words_[i] may be read only when i is in
  // range.
  error = i < words_.size() ? "not a whole number: " + Quoted(words_[i]) : Quoted(name_) + " lacks a whole number";
  return false;
}

bool ScriptArgs::Float(size_t i, float& value, std::string& error) const {
  double d = 0;
  // Beyond the float range the conversion would be undefined.
  if (i < words_.size() && Support::TryParseDouble(words_[i], d) && std::fabs(d) <= std::numeric_limits<float>::max()) {
    // NaN does not get here either, because its comparison with the limit is false.
    value = static_cast<float>(d);
    return true;
  }
  error = i < words_.size() ? "not a number: " + Quoted(words_[i]) : Quoted(name_) + " lacks a number";
  return false;
}

bool ScriptArgs::Pixels(size_t i, Vector2& value, std::string& error) const {
  // y is read only if x succeeded, so error describes the first bad number; value.x may be set
  // even when y fails.
  return Float(i, value.x, error) && Float(i + 1, value.y, error);
}

bool ScriptArgs::Text(size_t i, std::string& value, std::string& error) const {
  if (i < words_.size()) return Unquote(words_[i], value, error);
  error = Quoted(name_) + " lacks a value";
  return false;
}

}  // namespace Engine
