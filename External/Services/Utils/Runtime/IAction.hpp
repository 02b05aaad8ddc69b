#pragma once

// An action configured in the editor.
class IAction {
 public:
  virtual ~IAction() = default;
  virtual void Run() = 0;

  class PlayUiSound;
};
