#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/maths/Vector2.hpp"

namespace Engine {

class ScriptArgs;

// A screen point of an input script step: pixels ("X Y"), or an object's position ("@PATH" or
// "@"PATH"", "[i]" after it for the i-th active match, −1 the last) seen through the enabled camera of
// greatest depth whose culling mask holds the object's layer, or through the one named after
// "via "CAMERA"". An object's point is worked out when its step starts, from the live scene.
class ScriptPoint {
 public:
  // Reads the point starting at args[i] and moves i past it; false with the reason.
  static bool Read(const ScriptArgs& args, size_t& i, ScriptPoint& point, std::string& error);

  // The point now; false with the reason ("no active object …") when what it names is missing.
  bool Resolve(Vector2& screen, std::string& reason) const;

 private:
  Vector2 pixels_;
  std::string path_;  // empty for pixels
  std::optional<int32_t> match_;
  std::string camera_;
};

}  // namespace Engine
