/*
 * Hands out fixed-size lists of null textures and turns an enum icon into a lookup in them before
 * calling a setter that does nothing.
 */
#include "game/IconManager.hpp"

#include <algorithm>

#include "engine/context/PerEngine.hpp"

namespace {

constexpr int32_t kLabelIcons = 8, kLargeIcons = 16;

}  // namespace

const std::vector<Engine::Texture2D*>& IconManager::labelIcons() {
  static Engine::PerEngine<std::vector<Engine::Texture2D*>> icons;
  if (icons->empty()) *icons = GetTextures("Label", "", 0, kLabelIcons);
  return *icons;
}

const std::vector<Engine::Texture2D*>& IconManager::largeIcons() {
  static Engine::PerEngine<std::vector<Engine::Texture2D*>> icons;
  if (icons->empty()) *icons = GetTextures("Icon", "", 0, kLargeIcons);
  return *icons;
}

std::vector<Engine::Texture2D*> IconManager::GetTextures(std::string_view /*baseName*/, std::string_view /*postFix*/,
                                                         int32_t /*startIndex*/, int32_t count) {
  // A negative count cast to size_t would ask for a huge vector, so it is raised to 0 first.
  return std::vector<Engine::Texture2D*>(static_cast<size_t>(std::max(count, 0)), nullptr);
}

void IconManager::SetIcon(Engine::GameObject* gObj, LabelIcon icon) {
  // The enum value is the index: Purple is 7, the last of 8, so a new icon needs a larger
  // kLabelIcons too.
  SetIcon(gObj, labelIcons()[static_cast<size_t>(icon)]);
}

void IconManager::SetIcon(Engine::GameObject* gObj, Icon icon) {
  SetIcon(gObj, largeIcons()[static_cast<size_t>(icon)]);
}

// Icons are drawn only by the editing environment.
void IconManager::SetIcon(Engine::GameObject* /*gObj*/, Engine::Texture2D* /*texture*/) {}

void IconManager::RemoveIcon(Engine::GameObject* /*gObj*/) {}
