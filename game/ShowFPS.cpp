/*
 * Update smooths the frame time and OnGUI draws the derived figures, repeating the last ones while
 * time is stopped.
 */
#include "game/ShowFPS.hpp"

#include "engine/animation/Gui.hpp"
#include "engine/core/Time.hpp"
#include "support/Format.hpp"

namespace {

constexpr Engine::Rect kLabel{0, 0, 100, 30};

}  // namespace

void ShowFPS::Update() {
  float scale = Engine::Time::timeScale();
  if (scale == 0) return;
  // Starting from 0, steady 20 ms frames give 2 ms, then 3.8 ms, so the first readings show too
  // high a rate.
  m_DeltaTime += (Engine::Time::deltaTime() / scale - m_DeltaTime) * kSmoothing;
  m_MiliSec = m_DeltaTime * 1000;
  m_FPS = 1 / m_DeltaTime;
}

void ShowFPS::OnGUI() {
  Engine::Gui::Label(kLabel, Support::Format("{0:0.0} ms ({1:0.} fps)", m_MiliSec, m_FPS),
                     Engine::GuiStyle{0, Engine::Color(1, 0, 0, 1)});
}
