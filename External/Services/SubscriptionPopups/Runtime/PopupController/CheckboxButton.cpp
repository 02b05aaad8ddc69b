/*
 * Keeps the check mark's active flag as the box's only record of its state. OnEnable attaches the
 * click listener and resets the mark, OnClick flips it, and OnDisable detaches the listener.
 */
#include "External/Services/SubscriptionPopups/Runtime/PopupController/CheckboxButton.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/data/FieldVisitor.hpp"

CheckboxButton::CheckboxButton() : onClick_([this] { OnClick(); }) {}

void CheckboxButton::Awake() { _button = GetComponent<Engine::Button>(); }

void CheckboxButton::OnEnable() {
  if (!_button || !_checkboxObject) {
    Log::Error("CheckboxButton: " + gameObject()->name() + " lacks its button or its check mark");
    return;
  }
  _button->onClick().AddListener(onClick_);
  _checkboxObject->SetActive(false);
  _onStatusChanged.Push(false);
}

void CheckboxButton::OnDisable() {
  // Pairs with AddListener in OnEnable. A listener left over from an earlier enabling would flip
  // the mark a second time per click and cancel the first flip.
  if (_button) _button->onClick().RemoveAllListeners();
}

void CheckboxButton::OnClick() {
  if (!_checkboxObject) return;
  const bool checked = !_checkboxObject->activeSelf();
  _checkboxObject->SetActive(checked);
  _onStatusChanged.Push(checked);
}

void CheckboxButton::VisitFields(Engine::FieldVisitor& v) { v("_checkboxObject", _checkboxObject); }
