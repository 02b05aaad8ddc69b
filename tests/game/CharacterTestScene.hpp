#pragma once
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/render/Sprite.hpp"
#include "game/CharSelectionRefactor.hpp"
#include "game/Character.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {

// A game scene with characters: the body, mouth and eyes controllers as the content has them, one
// expression clip per ExpressionType but Neutral (clip i lasts 0.5 + 0.1 i s), eight mouth sprites,
// and the character panel (closed, its rig at (6, −100, 0), its camera of size 5 between the heights
// 6.5 and 3.5) with the dock tweens it slides.
class CharacterTest : public GameTest {
 protected:
  static constexpr float kPanelCameraSize = 5;
  static constexpr float kOpenedHeight = 3.5f;
  static constexpr float kClosedHeight = 6.5f;

  void SetUp() override;

  // A character of 0.25 × 0.6 at unit scale standing on its position, with every part of the template
  // tree; on the floor (scale 3.92) or, inPanel, at the end of the panel's row (scale 2.5).
  Character* MakeCharacter(const std::string& name, Engine::Vector3 position, bool inPanel = false, int32_t floor = 0);
  // The screen point of a world point seen through the camera.
  static Engine::Vector2 Screen(const Engine::Camera& camera, Engine::Vector3 world);
  // Opens the panel and lets its camera arrive.
  void OpenPanel();

  CharSelectionRefactor* panel = nullptr;
  std::vector<Engine::AudioClip*> expressionClips;  // by ExpressionType, null for Neutral
  std::vector<Engine::Sprite*> mouthSprites;

 private:
  void MakePanel();

  Engine::AnimatorController* bodyController_ = nullptr;
  Engine::AnimatorController* mouthController_ = nullptr;
  Engine::AnimatorController* eyesController_ = nullptr;
};

}  // namespace GameTesting
