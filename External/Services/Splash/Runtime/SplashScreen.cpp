/*
 * A fade request stores its action, its direction and a short frame wait, and Update hands these
 * to StepFade, which moves the opacity through SetAlpha and ends by running the stored action.
 * StartSplash bypasses the wait and shows the picture at full opacity.
 */
#include "External/Services/Splash/Runtime/SplashScreen.hpp"

#include <algorithm>
#include <utility>

#include "External/Services/Fader/Runtime/FadeStep.hpp"
#include "engine/core/Time.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace {
constexpr float kShownAbove = 0.0001f;
}

void SplashScreen::Awake() {
  InstanceComponent<SplashScreen>::Awake();
  if (_landscapeOnlyError) _landscapeOnlyError->SetActive(false);
}

void SplashScreen::Update() {
  // Both completion callbacks run the same action, since a request stores one action whichever way
  // it fades.
  StepFade(
      _currentAlpha, _fadeDirection, _delayFramesCount, _fadeSpeed, Engine::Time::deltaTime(),
      [this](float alpha) { SetAlpha(alpha); }, [this] { RunCompletionAction(_engineAction); },
      [this] { RunCompletionAction(_engineAction); });
}

void SplashScreen::StartSplash() {
  _currentAlpha = 1;
  SetAlpha(1);
}

void SplashScreen::SetAlpha(float alpha) {
  if (!_groupFade) return;
  _groupFade->alpha = alpha;
  _groupFade->gameObject()->SetActive(std::clamp(alpha, 0.0f, 1.0f) > kShownAbove);
}

void SplashScreen::FadeInSplash(std::function<void()> action) { Request(1, std::move(action)); }

void SplashScreen::FadeOutSplash(std::function<void()> action) { Request(-1, std::move(action)); }

void SplashScreen::Request(int32_t direction, std::function<void()> action) {
  // An action still waiting from an earlier request is overwritten here and does not run.
  _engineAction = std::move(action);
  _fadeDirection = direction;
  _delayFramesCount = kWaitFrames;
}

bool SplashScreen::IsOn() const { return _groupFade && _groupFade->gameObject()->activeSelf(); }

void SplashScreen::VisitFields(Engine::FieldVisitor& v) {
  v("_groupFade", _groupFade);
  v("_landscapeOnlyError", _landscapeOnlyError);
  v("_fadeSpeed", _fadeSpeed);
}
