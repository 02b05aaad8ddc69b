#pragma once

namespace Engine {

// Adds the input script's UI steps to the current World's grammar (InputScript::RegisterStep):
//   click PATH                taps the centre of the UI object on PATH (GameObject::Find) once a tap
//                             there reaches it (UiTap): finger 0 down in one frame, up in the next
//   click-link PATH ID        taps the link ID of the RichTextLabel on PATH the same way
//   when-text PATH "TEXT" click PATH …
//                             when the text on PATH (a Text or RichTextLabel) is TEXT, clicks each
//                             PATH after "click" in turn; otherwise, also when no active object is
//                             on PATH, goes on at once (so a list of them answers whichever question
//                             a gate asks, the lines after the answer finding it closed)
// What a click names must be active when it starts ("no active object …" otherwise); a tap waits at
// most 500 frames (ScriptStep::kDefaultFrameLimit) per click for its object to be reachable, as
// while a fade or a popup's entrance covers it.
void RegisterUiScriptSteps();

}  // namespace Engine
