#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "game/InteractableObject.hpp"
#include "game/SoundType.hpp"

namespace Engine {
class Text3D;
}

// The cash machine: a tap counts out a bank note after a short "****" count; the request for every
// eighth note shows "STOP" and locks it for drawDelay seconds of game time, after which the next
// request gives that note. At most six of its notes lie around: a seventh makes the oldest vanish. Taps during a
// count-out do nothing. Main thread only.
class ATM : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ATM";

  static constexpr int32_t kLockEvery = 8;
  static constexpr size_t kMaxLyingNotes = 6;
  static constexpr int32_t kFontSize = 35, kStopFontSize = 20;
  static constexpr float kStarSeconds = 0.2f, kShowSeconds = 1;

  SoundType m_Sound = SoundType::None;
  // The 3D text "Text" below it and the inactive note "Money" below it (the template).
  Engine::Handle<Engine::Text3D> m_Text;
  Engine::Handle<Engine::GameObject> m_MoneyReference;
  // Its notes still lying around, oldest first.
  std::vector<Engine::Handle<Engine::GameObject>> m_CreatedMoney;
  int32_t moneyMade = 0;
  float noteDelay = 1.1f;
  float drawDelay = 120;
  // Game time the lock began.
  float blockTime = 0;
  bool blocked = false;
  bool isPlaying = false;

  // Finds "Money" and "Text", then the ordered object's start.
  void Start() override;
  // Starts a count-out unless one runs.
  void ActionClick(Engine::Vector3 mousePosition) override;
  // A copy of "Money" where it lies (at the scene's top level), active and knowing this machine;
  // beyond six lying notes the oldest is destroyed. Notes gone elsewhere are dropped first. Nothing
  // without the template.
  void CreateMoney();
  // A note that was stacked or taken leaves the list.
  void RemoveMoney(Engine::GameObject* note);

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Engine::Routine AnimateMoney();
  void Show(std::string text);
  void Show(std::string text, int32_t fontSize);
};
