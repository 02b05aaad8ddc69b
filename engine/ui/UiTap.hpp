#pragma once
#include <string>
#include <string_view>

#include "engine/maths/Vector2.hpp"

namespace Engine {
class GameObject;
class RichTextLabel;
}  // namespace Engine

// Where a tap on a UI object lands, checked with the event system's hit test: the tap reaches the
// object when the frontmost hit at its point is the object or inside it. The canvases are brought up
// to date first. Each gives false, with the reason, when there is no such point or the tap would
// reach something else. Shared by WorldTest's ClickUi and ClickLink and the input script's clicks.
namespace Engine::UiTap {

// The centre of the object's rect.
bool CentrePoint(GameObject* object, Vector2& screen, std::string& reason);
// The label's link with the id (RichTextLabel::GetLinkScreenPoint).
bool LinkPoint(const RichTextLabel* label, std::string_view linkId, Vector2& screen, std::string& reason);

}  // namespace Engine::UiTap
