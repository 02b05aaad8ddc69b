#include "engine/animation/Gui.hpp"

#include "engine/context/PerEngine.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"

namespace Engine::Gui {

namespace {

// The label list of the current World; each frame's pass starts it anew (FramePoint::Layout comes
// right before the OnGUI pass).
struct LabelList {
  LabelList() {
    World::current().AddFramePoint(FramePoint::Layout, [this] { labels.clear(); });
  }
  std::vector<GuiLabel> labels;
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

}  // namespace Engine::Gui
