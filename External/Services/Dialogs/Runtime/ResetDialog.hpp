#pragma once
#include <functional>
#include <string_view>

#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

// The entry to the yes/no confirmation, on the root of the template "ResetDialog": each request shows
// a fresh CleanDialog copy beside this object. Reached through Instance(). Main thread only.
class ResetDialog : public InstanceComponent<ResetDialog> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ResetDialog";

  // Instantiates the template "CleanDialog", or "CleanDialogDefault" when there is none, under this
  // object's parent, keeps it in m_Object and shows it with the two actions (either may be empty).
  // Without either template, or with one whose root lacks a CleanDialog (that copy is destroyed), an
  // error is logged and nothing shows.
  void ShowDialog(std::function<void()> accept, std::function<void()> cancel);

  // The newest dialog's object; empty once it is gone.
  Engine::Handle<Engine::GameObject> m_Object;
};
