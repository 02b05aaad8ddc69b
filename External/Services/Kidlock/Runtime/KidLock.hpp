#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "External/Services/Backbutton/Runtime/BackEntity.hpp"
#include "External/Services/Kidlock/Runtime/IKidLock.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "engine/animation/Animation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Text.hpp"
#include "support/EnumTraits.hpp"

// The parental gate, on the root of the template "KidLock"; other services hold it as IKidLock, set
// the granted action and call InitLock. The panel m_Panel (the child "Panel") slides down with a
// question of m_Questions, and the granted action runs once, only after the two digits typed on the
// keypad "Panel/1" … "Panel/9" equal that question's answer in m_Answers. The gate fails closed:
// nothing else passes it (the keypad counts only while the gate is open, and typing is not reachable
// from outside), a wrong answer clears the digits and keeps the question, and a cancel (the back key,
// the dimmed "Panel/BackgroundBack", the button "Panel/Back") closes it without the granted action.
// Success and cancel both forget the pending actions. While open the gate hides the HUD's "Dock"
// elements under the owner "KidLock" and its back handler is on BackManager's stack.
//
// The question list is template data: pairs whose answer is not two digits 1 to 9, and unpaired
// entries, are logged at start and never asked. Reached through Instance(). Main thread only.
class KidLock : public InstanceComponent<KidLock>, public IKidLock {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "KidLock";

  enum class States : int32_t { Hidden = 0, Showing = 1, Show = 2, Hiding = 3 };

  KidLock();

  // Each replaces the pending action of its kind.
  void SetAccessGrantedDelegate(std::function<void()> action) override;
  void SetAccessDeniedDelegate(std::function<void()> action) override;
  // Picks a random usable question, empties the typed digits and opens the gate; an open gate keeps
  // its slide and its one back handler. Without a usable question, or without a panel, it logs the
  // error "KidLock: no usable question, access denied." (or that the panel is missing) and denies:
  // the gate stays Hidden and the pending actions are dropped, the denied one run.
  void InitLock() override;
  // Hidden is false; Showing, Show and Hiding are true.
  std::shared_ptr<Fablet::core::reactive::IRxVal<bool>> isVisibleRx() const override { return isVisible_; }
  std::shared_ptr<Fablet::core::reactive::IRxVal<States>> stateRx() const { return _state; }
  // Forgets both pending actions.
  void Clear();
  // Cancel: closes the gate, forgets both pending actions and runs the denied one (if any).
  void OnBack();
  // The panel's back button: "ButtonClick", then OnBack.
  void OnBackButton();
  // Makes the gate's object the last child of its parent, so that it draws above the other GUI.
  void MoveToUITop();

  // Wires the keypad, the labels and the cancel buttons, hides the panel above the top edge and
  // moves the gate to the top; once, also when InitLock came first.
  void Start() override;
  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::GameObject> m_Panel;
  std::vector<std::string> m_Questions;
  std::vector<std::string> m_Answers;
  // Played on a wrong answer when set.
  Engine::Handle<Engine::Animation> m_DeniedAnimation;

 private:
  void SetUp();
  void CollectUsableQuestions();
  void WireButton(std::string_view path, std::function<void()> onClick);
  Engine::Handle<Engine::Text> FindLabel(std::string_view path);
  // A keypad digit: "ButtonClick", the digit appended and shown, then CheckAnswer. Nothing while the
  // gate is not open.
  void AddNumber(const std::string& digit);
  // At two digits: the question's answer closes the gate and runs the granted action once; anything
  // else clears the digits, plays "KidLockDenied" and the denied animation.
  void CheckAnswer();
  // Opens (slides the panel in) or closes (at once) the gate; opening an open gate or closing a
  // closed one does nothing.
  void EnableDialog(bool value);
  void Open();
  void Close();
  void Deny();
  void PlaceHidden();
  void ShowAnswer();
  void Play(const std::string& sound);
  bool isOpen() const;

  std::shared_ptr<Fablet::core::reactive::IRxRef<States>> _state;
  std::shared_ptr<Fablet::core::reactive::IRxVal<bool>> isVisible_;
  Engine::Handle<Engine::Text> m_QuestionText;
  Engine::Handle<Engine::Text> m_AnswerText;
  std::function<void()> m_DelegateUnlock;
  std::function<void()> m_DelegateDenied;
  int32_t m_QuestionID = 0;
  std::string m_CurrentAnswer;
  // The back handler while the gate is open, else null.
  std::shared_ptr<BackEntity> m_Back;
  // The indices of the questions that can be asked.
  std::vector<int32_t> usableQuestions_;
  bool setUp_ = false;
};

template <>
struct Support::EnumTraits<KidLock::States> {
  using E = KidLock::States;
  static constexpr std::string_view fullName = "KidLock+States";
  static constexpr std::array<std::pair<E, std::string_view>, 4> members{
      {{E::Hidden, "Hidden"}, {E::Showing, "Showing"}, {E::Show, "Show"}, {E::Hiding, "Hiding"}}};
};
