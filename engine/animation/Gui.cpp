/*
 * Records labels and buttons in one shared list and matches queued presses to buttons by their
 * text. A press has to be queued before the Button call that is to see it.
 */
#include "engine/animation/Gui.hpp"

#include <algorithm>

#include "engine/context/PerEngine.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"

namespace Engine::Gui {

namespace {

// The label list of the current World; each frame's pass starts it anew (FramePoint::Layout comes
// right before the OnGUI pass).
struct LabelList {
  LabelList() {
    // The callback holds this, so the list must keep its address while the frame point can run.
    World::current().AddFramePoint(FramePoint::Layout, [this] {
      labels.clear();
      buttons.clear();
    });
  }
  std::vector<GuiLabel> labels;
  std::vector<std::string> buttons;
  // Not cleared at Layout, so a press queued between passes survives until its button is called.
  std::vector<std::string> pressed;
};

LabelList& List() {
  static PerEngine<LabelList> list;
  return *list;
}

}  // namespace

void Label(Rect position, std::string_view text, const GuiStyle& style) {
  List().labels.push_back({position, std::string(text), style, Time::frameCount()});
}

const std::vector<GuiLabel>& labels() { return List().labels; }

bool Button(std::string_view text) {
  LabelList& list = List();
  list.buttons.emplace_back(text);
  auto press = std::find(list.pressed.begin(), list.pressed.end(), text);
  if (press == list.pressed.end()) return false;
  // Uses up one press: with "OK" queued twice, two Button("OK") calls return true and a third
  // returns false.
  list.pressed.erase(press);
  return true;
}

void PressButton(std::string_view text) { List().pressed.emplace_back(text); }

const std::vector<std::string>& buttons() { return List().buttons; }

}  // namespace Engine::Gui
