#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Texture2D;
}  // namespace Engine

// Marks point objects with icons in the editing environment. The running game shows no icons: the
// textures are empty entries and setting or removing an icon does nothing. Main thread only.
class IconManager {
 public:
  enum class LabelIcon : int32_t { Gray = 0, Blue, Teal, Green, Yellow, Orange, Red, Purple };
  enum class Icon : int32_t {
    CircleGray = 0,
    CircleBlue,
    CircleTeal,
    CircleGreen,
    CircleYellow,
    CircleOrange,
    CircleRed,
    CirclePurple,
    DiamondGray,
    DiamondBlue,
    DiamondTeal,
    DiamondGreen,
    DiamondYellow,
    DiamondOrange,
    DiamondRed,
    DiamondPurple,
  };

  // The label icons (8) and the large icons (16), filled on first use.
  static const std::vector<Engine::Texture2D*>& labelIcons();
  static const std::vector<Engine::Texture2D*>& largeIcons();

  // The textures named baseName + (startIndex + i) + postFix for i below count; in the game, count
  // empty entries (none for a negative count).
  static std::vector<Engine::Texture2D*> GetTextures(std::string_view baseName, std::string_view postFix,
                                                     int32_t startIndex, int32_t count);
  static void SetIcon(Engine::GameObject* gObj, LabelIcon icon);
  static void SetIcon(Engine::GameObject* gObj, Icon icon);
  static void SetIcon(Engine::GameObject* gObj, Engine::Texture2D* texture);
  static void RemoveIcon(Engine::GameObject* gObj);
};
