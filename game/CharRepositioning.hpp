#pragma once
#include <string_view>

#include "game/MainComponent.hpp"

// One of App's managers: keeps the characters that stand on the ground at distinct depths, so that
// two characters never share one z. The characters register with it when they start. Main thread
// only.
class CharRepositioning : public MainComponent {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CharRepositioning";
};
