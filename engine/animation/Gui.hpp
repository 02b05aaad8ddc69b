#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/GuiStyle.hpp"
#include "engine/maths/Rect.hpp"

namespace Engine {

// One label drawn by the immediate-mode GUI. A value type.
struct GuiLabel {
  Rect position;  // in GUI pixels, origin at the top left of the screen
  std::string text;
  GuiStyle style;
  int32_t frame;  // the frame whose pass drew it
};

}  // namespace Engine

// The immediate-mode GUI of the OnGUI pass. Nothing is drawn: the labels of a frame's pass are
// recorded, for tests and a later front end, and kept until the next frame's pass begins.
namespace Engine::Gui {

// Records a label; meant to be called from OnGUI.
void Label(Rect position, std::string_view text, const GuiStyle& style = {});
// The labels of the last OnGUI pass, in call order.
const std::vector<GuiLabel>& labels();

// A button of the editor's layout GUI (inspector previews): records its label and returns true once
// for each press queued for that label.
bool Button(std::string_view text);
// Queues a press for the next Button call with this label (tests, a front end).
void PressButton(std::string_view text);
// The labels of the buttons offered since the last OnGUI pass began, in call order.
const std::vector<std::string>& buttons();

}  // namespace Engine::Gui
