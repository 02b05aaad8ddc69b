/*
 * Receiving is switched on once at start; each pour then changes the face of a Character found
 * among the parents, and without one nothing is shown.
 */
#include "game/FillableMouth.hpp"

#include "engine/core/GameObject.hpp"
#include "game/Character.hpp"

void FillableMouth::Start() {
  FillWaterToGlass::Start();
  m_CanRecieveWater = true;
}

void FillableMouth::StartPour() { ShowExpression(ExpressionType::Drink); }

void FillableMouth::EndPour() { ShowExpression(ExpressionType::Neutral); }

void FillableMouth::ShowExpression(ExpressionType type) {
  if (auto* character = GetComponentInParent<Character>()) character->PlayFacialExpressionFast(type, {});
}
