#pragma once
#include "game/ActionDelegate.hpp"

// What a target registered on an interactable object: its action, and the 2D distance (world units)
// within which the action applies. A value record.
struct ActionAndDistance {
  ActionDelegate m_Action;
  float m_Distance = 0;
};
