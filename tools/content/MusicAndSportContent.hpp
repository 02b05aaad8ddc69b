#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class ContentSet;
class Workbench;
namespace Engine {
class Transform;
}

// The music and sport rooms of floor 2: held instruments (a plain one, the clapper, the violin),
// standing ones (a snapper, a push-out stand, the drums, the microphone stand), the keyboard, the
// disco ball and the stage light; the hoop with its balls, the glove, the hoop toy, the jump rope
// and its hook, the trampoline, the skateboard and the puck. Also the music clips and the
// characters' singing voices.
namespace MusicAndSportContent {

inline constexpr int32_t kFloor = 2;
// The animator controller of the self-animating toys and the trampoline.
inline constexpr std::string_view kToysController = "Game/Sport/Toys";

// The music clips, the singing voices and the toys' controller.
void Manifests(ContentSet& set);
// The clip a character sings at a microphone stand.
std::string VoicePath(std::string_view character);
// Adds floor `index`'s share under its object; groundTop is the height of its ground.
void Build(Workbench& bench, Engine::Transform* floor, int32_t index, float groundTop);

}  // namespace MusicAndSportContent
