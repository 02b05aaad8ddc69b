#pragma once
#include <memory>
#include <string_view>

#include "External/Services/Kidlock/Runtime/IKidLock.hpp"
#include "External/Services/Localizedtext/Runtime/LocalizedText.hpp"
#include "External/Services/SubscriptionPopups/Runtime/Popups/PopupPrivacyPolicy.hpp"
#include "External/Services/Utils/Runtime/Functional/IRxObservable.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Subject.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "External/Services/Utils/Runtime/Ui/RichTextLinkHandler.hpp"
#include "engine/async/Task.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RichTextLabel.hpp"

// One question box of the FAQ page, on the root of the box template: _button expands and collapses
// the answer _showHideRoot, with the symbols _regularSymbol (collapsed) and _expandedSymbol
// (expanded). Main thread only.
class PopupPageBoxGroup : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "PopupPageBoxGroup";

  // The box's runtime part: it shows the filling's question and answer, and each click of the button
  // flips the box at the early-update step of the next frame and pushes visibilityChanged; the
  // first click of a box whose answer holds links makes the answer's links open behind the gate. Made
  // by New; held by shared_ptr, its page owns it. A box without a part it needs logs the template
  // error and leaves that part out. Main thread only.
  class Init : public std::enable_shared_from_this<Init> {
   public:
    using Unit = Quillon::Services::Functional::Unit;
    class Key {
      friend Init;
      Key() = default;
    };

    Init(Key, PopupPageBoxGroup& backing, const PopupPrivacyPolicy::BoxGroupFilling& filling, KidLockRef kidLock);
    // The constructor (backing, filling, kidLock), then the button's click listener, which holds the
    // box weakly.
    static std::shared_ptr<Init> New(PopupPageBoxGroup& backing, const PopupPrivacyPolicy::BoxGroupFilling& filling,
                                     KidLockRef kidLock);

    // One Unit after each flip.
    Quillon::Services::Functional::IRxObservable<Unit>& visibilityChanged() { return _visibilityChanged; }
    // Removes every runtime listener of the button.
    void Delete();
    // The link handler added by the first click, if any.
    const Quillon::Services::Functional::Option<Engine::Handle<RichTextLinkHandler>>& maybeLinkHandler() const {
      return _maybeLinkHandler;
    }

   private:
    static Engine::Task<void> ChangeVisibility(std::weak_ptr<Init> box);
    void Flip();
    void AddLinkHandler();

    Engine::Handle<PopupPageBoxGroup> _backing;
    Quillon::Services::Functional::Subject<Unit> _visibilityChanged;
    bool _needToAddLinkHandler = false;
    KidLockRef kidLock;
    Quillon::Services::Functional::Option<Engine::Handle<RichTextLinkHandler>> _maybeLinkHandler;
  };

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::RectTransform> _showHideRoot;
  Engine::Handle<Engine::RichTextLabel> _headerText;
  Engine::Handle<Engine::RichTextLabel> _expandableText;
  Engine::Handle<LocalizedText> _headerLocalized;
  Engine::Handle<LocalizedText> _expandableLocalized;
  Engine::Handle<Engine::GameObject> _regularSymbol;
  Engine::Handle<Engine::GameObject> _expandedSymbol;
  Engine::Handle<Engine::Button> _button;
};
