#pragma once
#include <cstdint>

namespace Engine {

// How an object shows in the editor and whether it is saved or kept; a bit set.
enum class HideFlags : int32_t {
  None = 0,
  HideInHierarchy = 1,
  HideInInspector = 2,
  DontSaveInEditor = 4,
  NotEditable = 8,
  DontSaveInBuild = 16,
  DontUnloadUnusedAsset = 32,
  DontSave = 52,
  HideAndDontSave = 61,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
  return static_cast<HideFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace Engine
