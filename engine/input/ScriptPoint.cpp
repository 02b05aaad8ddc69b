/*
 * Reads a script point and later turns it into screen pixels. Read runs on the line's words and
 * stores either pixels or an object path with an optional index and camera name. Resolve looks the
 * object and camera up in the scene at the time of the call, so one point can give different
 * pixels on different calls.
 */
#include "engine/input/ScriptPoint.hpp"

#include <algorithm>
#include <vector>

#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/ScriptArgs.hpp"
#include "support/Parse.hpp"

namespace Engine {

namespace {

// Where the quoted text opening the word ends: the index of its closing quote, or the word's size.
size_t QuoteEnd(std::string_view word) {
  // Starts after the opening quote. A backslash as the last character pushes i past the end, which
  // the min below corrects.
  size_t i = 1;
  for (; i < word.size() && word[i] != '"'; ++i)
    if (word[i] == '\\') ++i;
  return std::min(i, word.size());
}

// "@PATH", "@"PATH"", either with "[i]" after it.
bool ReadObject(std::string_view word, std::string& path, std::optional<int32_t>& match, std::string& error) {
  std::string_view rest = word.substr(1);
  if (!rest.empty() && rest.front() == '"') {
    // Includes the closing quote: for @"A B"[2] QuoteEnd gives 4, so end is 5, Unquote gets "A B"
    // with its quotes, and [2] remains.
    size_t end = std::min(QuoteEnd(rest) + 1, rest.size());
    if (!ScriptArgs::Unquote(rest.substr(0, end), path, error)) return false;
    rest.remove_prefix(end);
  } else {
    // A bare path stops at the first [, so a path that contains one has to be quoted. Without a [
    // the whole rest is taken.
    path = rest.substr(0, rest.find('['));
    rest.remove_prefix(path.size());
  }
  if (path.empty()) {
    error = "a point " + std::string(word) + " names no object";
    return false;
  }
  if (rest.empty()) return true;
  int32_t index = 0;
  // The size test rejects an empty [].
  if (rest.size() > 2 && rest.front() == '[' && rest.back() == ']' &&
      Support::TryParseInt32(rest.substr(1, rest.size() - 2), index)) {
    match = index;
    return true;
  }
  error = "expected [INDEX] after the path in " + std::string(word);
  return false;
}

std::string Named(const std::string& path, std::optional<int32_t> match) {
  return "\"" + path + "\"" + (match ? "[" + std::to_string(*match) + "]" : "");
}

GameObject* FindObject(const std::string& path, std::optional<int32_t> match) {
  if (!match) return GameObject::Find(path);
  std::vector<GameObject*> all = GameObject::FindAll(path);
  auto count = static_cast<int64_t>(all.size());
  // A negative index counts from the end: with 3 matches −1 becomes 2, while −4 becomes −1 and
  // gives null.
  int64_t index = *match < 0 ? count + *match : *match;
  return index >= 0 && index < count ? all[static_cast<size_t>(index)] : nullptr;
}

// The enabled camera of greatest depth that shows the layer; the later one of equal depth, which
// draws over the other.
Camera* CameraShowing(int32_t layer) {
  std::vector<Camera*> cameras = Camera::allCameras();
  // Walking backwards returns the last listed match, so the choice rests on the order in which
  // allCameras lists the cameras.
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
    if (((*it)->cullingMask() >> layer) & 1) return *it;
  return nullptr;
}

Camera* NamedCamera(const std::string& name) {
  GameObject* object = GameObject::Find(name);
  Camera* camera = object ? object->GetComponent<Camera>() : nullptr;
  // The camera's culling mask is not consulted here: a camera named in the script is used whatever
  // layer the object is on.
  return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

}  // namespace

bool ScriptPoint::Read(const ScriptArgs& args, size_t& i, ScriptPoint& point, std::string& error) {
  // Clears what an earlier read may have left, such as a path that would make a pixel point look
  // like an object.
  point = {};
  if (i >= args.size()) {
    error = "\"" + args.name() + "\" lacks a point (X Y or @\"PATH\")";
    return false;
  }
  // front() needs a non-empty word, which Split ensures by starting each word on a non-space
  // character.
  if (args[i].front() != '@') {
    if (!args.Pixels(i, point.pixels_, error)) return false;
    // i moves only after success here, past both the X and the Y word.
    i += 2;
    return true;
  }
  if (!ReadObject(args[i], point.path_, point.match_, error)) return false;
  ++i;
  // "via" is optional, so any other word is left at i for the caller.
  if (i < args.size() && args[i] == "via") {
    if (!args.Text(i + 1, point.camera_, error)) return false;
    i += 2;
  }
  return true;
}

bool ScriptPoint::Resolve(Vector2& screen, std::string& reason) const {
  // An empty path marks a pixel point; ReadObject refuses empty paths, so an object point cannot
  // be mistaken for one.
  if (path_.empty()) {
    screen = pixels_;
    return true;
  }
  GameObject* object = FindObject(path_, match_);
  if (!object) {
    reason = "no active object " + Named(path_, match_);
    return false;
  }
  Camera* camera = camera_.empty() ? CameraShowing(object->layer()) : NamedCamera(camera_);
  if (!camera) {
    reason = camera_.empty()
                 ? "no enabled camera shows layer " + std::to_string(object->layer()) + " of " + Named(path_, match_)
                 : "no enabled camera \"" + camera_ + "\"";
    return false;
  }
  screen = Vector2(camera->WorldToScreenPoint(object->transform()->position()));
  return true;
}

}  // namespace Engine
