#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/GameStateBaseWithBack.hpp"
#include "support/Type.hpp"

namespace Engine {
class AsyncOperation;
}

// A played floor: the intro scene off, the scene "Game" loaded beside it the first time and switched
// on, the camera on the floor entered from one side, the game's dock shown (owner "State"), game play
// reported to the ads manager; back leaves for the floor-select screen. Held by shared_ptr. Main
// thread only.
class GameState : public GameStateBaseWithBack {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GameState";

  // floor: 0 to 3; right: entered from the right side.
  GameState(int32_t floor, bool right) : m_Floor(floor), m_Right(right) {}

  // The state's debug name, "GameState, floor=<floor>, right=<True|False>".
  static std::string DebugName(int32_t floor, bool right);

  // Reports game play, switches the intro off (its listener stays on), then loads the game scene
  // when there is none, else switches the game on at once; shows the dock.
  void Start() override;
  // Reports the end of game play, switches the intro on and the game off, hides the dock.
  void Destroy() override;
  // Once the game scene's load is done: TurnGameOn.
  void Update() override;
  // The game's back routine (to the floor-select screen), then hides the dock.
  void OnBack() override;

  // Switches the intro and its listener off and the game on, stands the camera on the floor with its
  // local x at 6 (right) or −6, sets the dock's floor buttons for that floor, fades the cover out and,
  // with the seasonal event on, starts the first gifts. Without a game root it logs an error and only
  // uncovers the screen.
  void TurnGameOn();
  // Sets "GHome", "GSelect", "GUp", "GDown" and "GameExit" hidden or shown for the owner "State".
  void SetButtonsPermit(bool hidden);

  const Support::Type& GetType() const override { return Support::TypeOf<GameState>(); }

  const int32_t m_Floor;
  const bool m_Right;
  // The game scene's load, or null.
  std::shared_ptr<Engine::AsyncOperation> m_Operation;
};
