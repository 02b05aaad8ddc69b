#pragma once
#include <cstdint>

#include "engine/maths/Rect.hpp"

namespace Engine {

enum class ScreenOrientation : int32_t { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The current World's screen. Width and height are whole pixels set by the host (WorldConfig, or
// World::SetScreenSize); the safe area is the whole screen unless the host sets one.
namespace Screen {

inline constexpr int32_t kNeverSleep = -1;
inline constexpr int32_t kSystemSetting = -2;

int32_t width();
int32_t height();
float dpi();
void set_dpi(float dpi);
ScreenOrientation orientation();
void set_orientation(ScreenOrientation orientation);
Rect safeArea();
// A zero-sized rect returns to the whole screen.
void set_safeArea(Rect area);
int32_t sleepTimeout();
void set_sleepTimeout(int32_t timeout);

}  // namespace Screen
}  // namespace Engine
