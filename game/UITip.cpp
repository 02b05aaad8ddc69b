/*
 * Shows a hint after a delay and shrinks it away again, unless a stored preference says it is no
 * longer needed. Start caches the components and runs the timed routine; the routine's end and
 * SetClicked both lead to HidePointer.
 */
#include "game/UITip.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/ui/Image.hpp"
#include "game/TweenAnchorPosition.hpp"
#include "game/TweenFinished.hpp"
#include "packages/propertytween/TweenScale.hpp"

namespace {

constexpr Engine::Vector3 kShownScale{2, 2, 2};

}  // namespace

void UITip::Start() {
  m_Image = GetComponent<Engine::Image>();
  m_TweenScale = GetComponent<TweenScale>();
  m_TweenPos = GetComponent<TweenAnchorPosition>();
  if (IsClicked())
    gameObject()->SetActive(false);
  else
    StartRoutine(ShowThenHide());
}

Engine::Routine UITip::ShowThenHide() {
  co_yield Engine::WaitForSeconds(kShowAfterSeconds);
  // Checked again because the press may have come during the wait.
  if (!IsClicked()) {
    if (m_Image) m_Image->set_enabled(true);
    if (m_TweenPos) m_TweenPos->set_enabled(true);
    if (m_TweenScale) m_TweenScale->set_enabled(true);
  }
  co_yield Engine::WaitForSeconds(kHideAfterSeconds);
  HidePointer();
}

bool UITip::IsClicked() { return Engine::Preferences::HasKey(kClickedKey); }

void UITip::SetClicked() {
  Engine::Preferences::SetInt(kClickedKey, 1);
  HidePointer();
}

void UITip::HidePointer() {
  if (!m_TweenScale) return;
  m_TweenScale->from = kShownScale;
  m_TweenScale->to = Engine::Vector3::zero;
  // The object is switched off only when the shrink ends, so the animation stays visible.
  SetTweenFinished(*m_TweenScale, [self = Engine::Handle<UITip>(this)] {
    if (self) self->gameObject()->SetActive(false);
  });
  // The same tween may already have played the appearance, so it is rewound before it is enabled.
  m_TweenScale->ResetToBeginning();
  m_TweenScale->set_enabled(true);
}
