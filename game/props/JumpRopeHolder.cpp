/*
 * Registers a release action on the rope that snaps it here and then reports the snap, doing
 * nothing if either object has gone.
 */
#include "game/props/JumpRopeHolder.hpp"

#include "game/Snapper.hpp"

void JumpRopeHolder::AddSnappEvent(Snapper* go) {
  if (!go) return;
  Engine::Handle<JumpRopeHolder> self(this);
  Engine::Handle<Snapper> rope(go);
  go->AddEvent(
      ActionType::Up, gameObject(),
      [self, rope] {
        if (!self || !rope) return;
        self->SnapDelegate(rope.get(), true);
        self->OnSnapped(rope->gameObject());
      },
      kReach);
}
