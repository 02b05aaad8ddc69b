#pragma once
#include <string_view>

class ContentSet;

// The scene "Intro": the intro's root Intro with its sound source, the intro music (MusicEnable), the
// intro camera with the scene's listener, and the GUI of both screens laid out for 1280 × 720: the
// background with its cars, logo and "Free" badge, the play button, the floor-select panel "Levels"
// with a button per floor and side, and the back, reload and sound buttons on their docks; then an
// event system, outside the intro's root so that it stays while the intro is off.
namespace IntroSceneBuilder {

inline constexpr std::string_view kPressClip = "Intro/Sounds/PressButton";
inline constexpr std::string_view kMusicClip = "Intro/Sounds/Music";

void Build(ContentSet& set);

}  // namespace IntroSceneBuilder
