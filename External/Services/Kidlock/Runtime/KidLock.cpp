/*
 * Runs the gate as a small state machine: Hidden, Showing while the panel slides in, Show, then
 * briefly Hiding on the way back to Hidden. InitLock picks the question and opens; keypad clicks
 * go through AddNumber to CheckAnswer, and cancels go through OnBack to Deny. Both ways out close
 * the gate first and only then run the pending action. State changes go through EnableDialog,
 * apart from the finishing steps in Open's slide callback and in Close.
 */
#include "External/Services/Kidlock/Runtime/KidLock.hpp"

#include <algorithm>

#include "External/Services/Backbutton/Runtime/BackManager.hpp"
#include "External/Services/Guielements/Runtime/GuiElementsManager.hpp"
#include "External/Services/Sound/Runtime/SoundManager.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.hpp"
#include "External/Services/Utils/Runtime/LocalPositionTA.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/TweenAdaptive.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/random/Random.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"
#include "support/ToText.hpp"

namespace {

using Quillon::Services::Utils::LocalPositionTA;
using Quillon::Services::Utils::TweenAdaptive;

// The keypad has no 0 and CheckAnswer compares at two digits, so "42" passes while "40", "7" and
// "123" do not; a question with such an answer could never be solved.
bool IsKeypadAnswer(const std::string& answer) {
  return answer.size() == 2 && std::all_of(answer.begin(), answer.end(), [](char c) { return c >= '1' && c <= '9'; });
}

bool IsVisible(KidLock::States state) {
  switch (state) {
    case KidLock::States::Hidden: return false;
    case KidLock::States::Showing:
    case KidLock::States::Show:
    case KidLock::States::Hiding: return true;
  }
  // Reached only by a value outside the enum, since each named state returns above.
  throw Support::ExhaustiveMatchException(Support::Text(state));
}

}  // namespace

// isVisible_ is derived from _state, so _state has to stay declared before it in the class:
// members are initialised in declaration order.
KidLock::KidLock()
    : _state(Fablet::core::reactive::RxRef<>::A(States::Hidden)),
      isVisible_(Fablet::core::reactive::RxValOps::Map(_state, &IsVisible)) {}

void KidLock::SetAccessGrantedDelegate(std::function<void()> action) { m_DelegateUnlock = std::move(action); }

void KidLock::SetAccessDeniedDelegate(std::function<void()> action) { m_DelegateDenied = std::move(action); }

void KidLock::Clear() {
  m_DelegateUnlock = nullptr;
  m_DelegateDenied = nullptr;
}

void KidLock::Start() { SetUp(); }

void KidLock::SetUp() {
  if (setUp_) return;
  // Without this flag Start, coming after an early InitLock, would add a second listener to each
  // button, and one press would then type two digits.
  setUp_ = true;
  // Done before the panel check, so that faulty questions are logged even when the panel is
  // missing.
  CollectUsableQuestions();
  if (!m_Panel) return;  // InitLock reports it: a gate without its panel never opens
  // The listeners hold a handle and test it, so a click that comes after the gate is gone does
  // nothing.
  const Engine::Handle<KidLock> self(this);
  for (char digit = '1'; digit <= '9'; ++digit) {
    const std::string key(1, digit);
    WireButton("Panel/" + key, [self, key] {
      if (self) self->AddNumber(key);
    });
  }
  m_QuestionText = FindLabel("Panel/QuestionText");
  m_AnswerText = FindLabel("Panel/AnswerText");
  WireButton("Panel/BackgroundBack", [self] {
    if (self) self->OnBack();
  });
  WireButton("Panel/Back", [self] {
    if (self) self->OnBackButton();
  });
  PlaceHidden();
  m_Panel->SetActive(false);
  MoveToUITop();
}

void KidLock::CollectUsableQuestions() {
  usableQuestions_.clear();
  // The longer list sets the count so that leftovers on either side are reported: with 3 questions
  // and 2 answers, index 2 is logged as a question without an answer.
  const size_t entries = std::max(m_Questions.size(), m_Answers.size());
  for (size_t i = 0; i < entries; ++i) {
    if (i >= m_Answers.size())
      Log::Error(Support::Format("KidLock: question {0} has no answer; it is never asked", static_cast<int32_t>(i)));
    else if (i >= m_Questions.size())
      Log::Error(Support::Format("KidLock: answer {0} has no question; it is never used", static_cast<int32_t>(i)));
    else if (!IsKeypadAnswer(m_Answers[i]))
      Log::Error(Support::Format("KidLock: the answer \"{1}\" of question {0} is not two digits 1 to 9; it is never asked",
                                 static_cast<int32_t>(i), m_Answers[i]));
    else
      usableQuestions_.push_back(static_cast<int32_t>(i));
  }
}

void KidLock::WireButton(std::string_view path, std::function<void()> onClick) {
  Engine::Transform* found = transform()->Find(path);
  Engine::Button* button = found != nullptr ? found->GetComponent<Engine::Button>() : nullptr;
  if (button == nullptr) {
    Log::Error("KidLock: the template lacks the button \"" + std::string(path) + "\"");
    return;
  }
  button->onClick().AddListener(Engine::EngineEvent<>::Listener(std::move(onClick)));
}

Engine::Handle<Engine::Text> KidLock::FindLabel(std::string_view path) {
  Engine::Transform* found = transform()->Find(path);
  Engine::Text* label = found != nullptr ? found->GetComponent<Engine::Text>() : nullptr;
  if (label == nullptr) Log::Error("KidLock: the template lacks the label \"" + std::string(path) + "\"");
  return label;
}

void KidLock::InitLock() {
  SetUp();
  if (!m_Panel) {
    Log::Error("KidLock: the gate has no panel, access denied.");
    Deny();
    return;
  }
  if (usableQuestions_.empty()) {
    Log::Error("KidLock: no usable question, access denied.");
    Deny();
    return;
  }
  const auto count = static_cast<int32_t>(usableQuestions_.size());
  // The random number is a position in usableQuestions_, and the value there is the index shared
  // by m_Questions and m_Answers: with {0, 2} usable, position 1 asks question 2.
  m_QuestionID = usableQuestions_[static_cast<size_t>(Engine::Random::Range(0, count))];
  if (m_QuestionText) m_QuestionText->set_text(m_Questions[static_cast<size_t>(m_QuestionID)]);
  m_CurrentAnswer.clear();
  ShowAnswer();
  EnableDialog(true);
}

// Showing counts as open, so digits typed while the panel is still sliding in are accepted.
bool KidLock::isOpen() const {
  const States state = _state->value();
  return state == States::Showing || state == States::Show;
}

void KidLock::AddNumber(const std::string& digit) {
  if (!isOpen()) return;
  Play("ButtonClick");
  m_CurrentAnswer += digit;
  ShowAnswer();
  CheckAnswer();
}

void KidLock::CheckAnswer() {
  // A single digit just waits for the second. After a right answer the digits stay, but AddNumber
  // ignores a closed gate and InitLock empties them before the next question.
  if (m_CurrentAnswer.size() != 2) return;
  if (m_CurrentAnswer == m_Answers[static_cast<size_t>(m_QuestionID)]) {
    // Closed before the granted action runs, so an action that calls InitLock finds the gate
    // Hidden and can open it again.
    EnableDialog(false);
    Play("KidLockAccept");
    // The action is taken out and both members are cleared before the call; clearing afterwards
    // would wipe delegates that the action itself sets for a next gate.
    const std::function<void()> granted = std::move(m_DelegateUnlock);
    Clear();
    if (granted) granted();
    return;
  }
  m_CurrentAnswer.clear();
  ShowAnswer();
  Play("KidLockDenied");
  if (m_DeniedAnimation) m_DeniedAnimation->Play();
}

// On a gate that is already closed the first step does nothing, but the pending actions are still
// dropped and the denied one runs.
void KidLock::OnBack() {
  EnableDialog(false);
  Deny();
}

void KidLock::OnBackButton() {
  Play("ButtonClick");
  OnBack();
}

// Takes the action out before calling it, for the same reason as CheckAnswer. InitLock also comes
// here directly when it cannot open the gate.
void KidLock::Deny() {
  const std::function<void()> denied = std::move(m_DelegateDenied);
  Clear();
  if (denied) denied();
}

void KidLock::EnableDialog(bool value) {
  const States state = _state->value();
  // Keeps a repeated call from registering a second back handler or restarting the slide. Hiding
  // counts as closed here, so a close requested during Close does not run it again.
  if (value ? isOpen() : (state == States::Hiding || state == States::Hidden)) return;
  _state->set_value(value ? States::Showing : States::Hiding);
  if (const Engine::Handle<GuiElementsManager>& elements = GuiElementsManager::Instance())
    elements->SetElementStatus("Dock", "KidLock", value);
  if (value)
    Open();
  else
    Close();
}

void KidLock::Open() {
  m_Panel->SetActive(true);
  const Engine::Handle<KidLock> self(this);
  // Each opening makes its own back handler; m_Back keeps it because Close must unregister that
  // same object.
  m_Back = std::make_shared<BackEntity>([self] {
    if (self) self->OnBack();
  });
  if (const Engine::Handle<BackManager>& backManager = BackManager::Instance()) backManager->Register(m_Back);
  TweenAdaptive& slide = *TweenAdaptive::Begin(Engine::Handle<Engine::Transform>(m_Panel->transform()));
  slide.DelayUpdateFrames(2);
  // The panel starts where PlaceHidden left it and ends at its local origin.
  slide.New<LocalPositionTA>().Set(Engine::Vector3(0, 0, 0), 0.15f).SmoothOut(0.06f).SmoothIn(10);
  slide.FinishMethod([self] {
    // The gate may have been closed before the slide ends; a late callback must not turn it back
    // to Show, which would let the keypad count again.
    if (self && self->_state->value() == States::Showing) self->_state->set_value(States::Show);
  }).Go();
}

void KidLock::Close() {
  if (m_Panel) {
    // A slide still running could move the panel away from the place that PlaceHidden gives it
    // next.
    if (auto* slide = m_Panel->GetComponent<TweenAdaptive>()) slide->Stop();
    m_Panel->SetActive(false);
    PlaceHidden();
  }
  _state->set_value(States::Hidden);
  if (const Engine::Handle<BackManager>& backManager = BackManager::Instance()) backManager->Unregister(m_Back);
  m_Back = nullptr;
}

// Puts the panel above the middle of the root by half the root's height plus its own: a root 1000
// high and a panel sizeDelta.y of 400 give y = 900. A transform that is not a RectTransform counts
// as 0. Callers must have checked m_Panel.
void KidLock::PlaceHidden() {
  const auto* own = dynamic_cast<const Engine::RectTransform*>(transform());
  const auto* panel = dynamic_cast<const Engine::RectTransform*>(m_Panel->transform());
  const float height = own != nullptr ? own->rect().height() : 0;
  const float panelHeight = panel != nullptr ? panel->sizeDelta().y : 0;
  m_Panel->transform()->set_localPosition(Engine::Vector3(0, height / 2 + panelHeight, 0));
}

void KidLock::ShowAnswer() {
  if (m_AnswerText) m_AnswerText->set_text(m_CurrentAnswer);
}

void KidLock::Play(const std::string& sound) {
  using Tamo::Services::Sound::SoundManager;
  if (const Engine::Handle<SoundManager>& sounds = SoundManager::Instance())
    sounds->CreateAudioElement(sound, Engine::Handle<Engine::Transform>(transform()));
}

void KidLock::MoveToUITop() { transform()->SetAsLastSibling(); }

void KidLock::VisitFields(Engine::FieldVisitor& v) {
  v("m_Panel", m_Panel);
  v("m_Questions", m_Questions);
  v("m_Answers", m_Answers);
  v("m_DeniedAnimation", m_DeniedAnimation);
}
