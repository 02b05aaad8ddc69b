/*
 * Rewinds the show timeline on waking, when one is assigned, and hands the popup's fields with
 * their names to the field visitor.
 */
#include "External/Services/PromoPopup/Runtime/PromoPopup.hpp"

#include "engine/data/FieldVisitor.hpp"

void PromoPopup::Awake() {
  // Without a timeline nothing is reset and the popup keeps its template's state.
  if (_tweenShow) _tweenShow->manager()->stopAndResetToStart();
}

void PromoPopup::VisitFields(Engine::FieldVisitor& v) {
  v("_image", _image);
  v("_closeButton", _closeButton);
  v("_background", _background);
  v("_downloadButtons", _downloadButtons);
  v("_tweenShow", _tweenShow);
  v("_buttonType", _buttonType);
  v("_buttonVisualConttainer", _buttonVisualConttainer);
}
