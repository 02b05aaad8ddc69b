#pragma once

// Build flags of this app.
namespace Quillon::Services::Bindings::Defines {

// The ad module is part of the build.
inline constexpr bool adsEnabled = true;
// The intro screen shows its "Sound" element only while this is true.
inline constexpr bool shouldShowSoundButtonInIntro = false;

}  // namespace Quillon::Services::Bindings::Defines
