#pragma once
#include "tools/content/ContentSet.hpp"

// Builds every file the builders make, in a World of its own (made, with everything content can name
// registered, and gone again within the call): the project settings, then the game's manifests,
// templates and scene. No World may be current. The same files every time.
ContentSet BuildContent();
