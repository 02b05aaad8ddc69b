#include "engine/input/InputScript.hpp"

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/Parse.hpp"

namespace Engine::InputScript {

namespace {

using Kind = InputEvent::Kind;

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

class LineReader {
 public:
  explicit LineReader(std::vector<std::string_view> words) : words_(std::move(words)) {}

  bool Count(size_t n, std::string& error) const {
    if (words_.size() == n) return true;
    error = "\"" + std::string(words_[1]) + "\" takes " + std::to_string(n - 2) + " value(s), " +
            std::to_string(words_.size() - 2) + " given";
    return false;
  }
  bool Int(size_t i, int32_t& value, std::string& error) const {
    if (Support::TryParseInt32(words_[i], value)) return true;
    error = "not a whole number: \"" + std::string(words_[i]) + "\"";
    return false;
  }
  bool Float(size_t i, float& value, std::string& error) const {
    double d = 0;
    if (Support::TryParseDouble(words_[i], d) && std::isfinite(d)) {
      value = static_cast<float>(d);
      return true;
    }
    error = "not a number: \"" + std::string(words_[i]) + "\"";
    return false;
  }
  bool Point(size_t i, Vector2& p, std::string& error) const {
    return Float(i, p.x, error) && Float(i + 1, p.y, error);
  }
  bool UpDown(size_t i, bool& down, std::string& error) const {
    if (words_[i] == "down" || words_[i] == "up") {
      down = words_[i] == "down";
      return true;
    }
    error = "expected \"down\" or \"up\", found \"" + std::string(words_[i]) + "\"";
    return false;
  }
  std::string_view operator[](size_t i) const { return words_[i]; }
  size_t size() const { return words_.size(); }

 private:
  std::vector<std::string_view> words_;
};

bool ReadTouch(const LineReader& r, Kind kind, InputEvent& e, std::string& error) {
  bool positioned = kind == Kind::Begin || kind == Kind::Move;
  e.kind = kind;
  return r.Count(positioned ? 5 : 3, error) && r.Int(2, e.finger, error) &&
         (!positioned || r.Point(3, e.position, error));
}

bool ReadMouse(const LineReader& r, InputEvent& e, std::string& error) {
  if (r.size() < 3) return r.Count(4, error);
  if (r[2] == "move") {
    e.kind = Kind::MouseMove;
    return r.Count(5, error) && r.Point(3, e.position, error);
  }
  if (!r.UpDown(2, e.down, error)) {
    error = "expected \"move\", \"down\" or \"up\" after \"mouse\", found \"" + std::string(r[2]) + "\"";
    return false;
  }
  e.kind = Kind::MouseButton;
  if (!r.Count(4, error) || !r.Int(3, e.finger, error)) return false;
  if (e.finger >= 0 && e.finger <= 2) return true;
  error = "mouse buttons are 0, 1 and 2";
  return false;
}

bool ReadEvent(const LineReader& r, InputEvent& e, std::string& error) {
  std::string_view name = r[1];
  if (name == "begin") return ReadTouch(r, Kind::Begin, e, error);
  if (name == "move") return ReadTouch(r, Kind::Move, e, error);
  if (name == "hold") return ReadTouch(r, Kind::Hold, e, error);
  if (name == "end") return ReadTouch(r, Kind::End, e, error);
  if (name == "cancel") return ReadTouch(r, Kind::Cancel, e, error);
  if (name == "mouse") return ReadMouse(r, e, error);
  if (name == "key") {
    e.kind = Kind::Key;
    if (!r.Count(4, error) || !r.UpDown(3, e.down, error)) return false;
    auto code = ParseKeyCode(r[2]);
    if (!code) error = "unknown key \"" + std::string(r[2]) + "\"";
    e.key = code.value_or(KeyCode::None);
    return code.has_value();
  }
  if (name == "gyro") {
    e.kind = Kind::Gyro;
    return r.Count(5, error) && r.Float(2, e.rate.x, error) && r.Float(3, e.rate.y, error) &&
           r.Float(4, e.rate.z, error);
  }
  error = "unknown event \"" + std::string(name) + "\"";
  return false;
}

}  // namespace

bool Parse(std::string_view text, ScriptedInput& into, int32_t& errorLine, std::string& error) {
  int32_t lineNumber = 0, lastFrame = 1;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    LineReader r(Words(line));
    if (r.size() == 0 || r[0].starts_with("#")) continue;
    errorLine = lineNumber;
    int32_t frame = 0;
    if (!Support::TryParseInt32(r[0], frame) || frame < 1) {
      error = "a line starts with its frame number (1 or more), found \"" + std::string(r[0]) + "\"";
      return false;
    }
    if (frame < lastFrame) {
      error = "frame " + std::to_string(frame) + " comes after frame " + std::to_string(lastFrame);
      return false;
    }
    if (r.size() < 2) {
      error = "the frame number is not followed by an event";
      return false;
    }
    InputEvent event;
    if (!ReadEvent(r, event, error)) return false;
    into.At(frame, event);
    lastFrame = frame;
  }
  return true;
}

std::shared_ptr<ScriptedInput> Load(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "input " + path + ": cannot be read";
    return nullptr;
  }
  std::stringstream text;
  text << file.rdbuf();
  auto input = std::make_shared<ScriptedInput>();
  int32_t line = 0;
  std::string reason;
  if (Parse(text.str(), *input, line, reason)) return input;
  error = "input " + path + ":" + std::to_string(line) + ": " + reason;
  return nullptr;
}

}  // namespace Engine::InputScript
