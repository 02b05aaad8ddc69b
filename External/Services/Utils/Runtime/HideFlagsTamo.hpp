#pragma once
#include "engine/core/HideFlags.hpp"

// The engine's don't-save combinations without keep-when-unreferenced, so flagged objects are still
// released with the unused assets.
struct HideFlagsTamo {
  static constexpr Engine::HideFlags DontSave =
      Engine::HideFlags::DontSaveInEditor | Engine::HideFlags::DontSaveInBuild;
  static constexpr Engine::HideFlags HideAndDontSave = Engine::HideFlags::HideInHierarchy |
                                                       Engine::HideFlags::DontSaveInEditor |
                                                       Engine::HideFlags::NotEditable |
                                                       Engine::HideFlags::DontSaveInBuild;
};
