#pragma once
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "game/props/InstrumentSnapper.hpp"

// A standing instrument for one player at a time: a newcomer released over it pushes the player
// there out (touched off and moved one unit down) and takes its place. Main thread only.
class PushOutInstrument : public InstrumentSnapper {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "PushOutInstrument";

  static constexpr float kPushSeconds = 0.2f;
  static constexpr float kPushDistance = 1;

  // The objects snapped now, oldest first; those that are gone drop out at the next push.
  std::vector<Engine::Handle<Engine::GameObject>> m_LastObject;

  // A pressed Snapper of c that passes the filter waits for its release, also while the instrument
  // holds a player.
  void OnOverlapEnter(Engine::Collider2D* c) override;
  // A Snapper of c that passes the filter no longer waits, while the instrument is active.
  void OnOverlapExit(Engine::Collider2D* c) override;
  // The in-trigger count up and an Up event (reach m_MinDistance): unless the player holds the
  // animation lock, PushOut, then the snap.
  void AddSnappEvent(Snapper* snapper) override;
  // The instrument's loop start, then g joins m_LastObject.
  void OnSnapped(Engine::GameObject* g) override;
  // g leaves m_LastObject.
  void OnReleased(Engine::GameObject* g) override;
  // The oldest player is touched at the pointer (its own down handling, this instrument's release
  // among it), loses this instrument's events and the list entry, and moves 1 down in 0.2 s
  // (ease-in-out) to its depth-ordered place on layer 0 of the instrument's floor. Nothing while
  // the list is empty.
  void PushOut();
};
