#pragma once
#include <string>
#include <string_view>

class ContentSet;

// The characters' content: the body, mouth and eyes animator controllers, the mouth sprites, the
// expression clips, the body material and one template per character of the play-house (people and
// a dog), each with the full tree of parts that a character finds at start.
namespace CharacterContent {

inline constexpr std::string_view kBodyController = "Game/Characters/Body";
inline constexpr std::string_view kMouthController = "Game/Characters/Mouth";
inline constexpr std::string_view kEyesController = "Game/Characters/Eyes";
inline constexpr std::string_view kBodyMaterial = "Game/Materials/Body";
// The tag of every character, which the holders that take characters accept (the salon's chair, the
// standing instruments, the trampoline, the skateboard).
inline constexpr std::string_view kCharacterTag = "Player";
// The template of a character by its name (Boy, Girl, Mum, Dad, Grandma, Grandpa or Dog).
std::string TemplatePath(std::string_view character);

// Needs the game's manifests (GameManifests::Build) first.
void Build(ContentSet& set);

}  // namespace CharacterContent
