/*
 * Checks the order in which popups hide, show and close when they are stacked, suspended, restored
 * or closed early. Scripted popups write each step into a shared journal, and the tests compare
 * that journal with the exact sequence expected. A request made over an open popup suspends it
 * with a None result, and the suspended one returns once the newer one has its result. Popups that
 * are not animated finish each step inside the call, so a whole chain can run before one close
 * returns; animated ones stop until the test ends their show or hide. The later tests cover the
 * built-in error popups, the backdrop and popups copied from templates.
 */
#include "External/Services/Popups/Runtime/PopupManager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Popups/Runtime/PopupManager.PopupWrapper.hpp"
#include "External/Services/Popups/Runtime/RegisterPopups.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/ASync.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/TrackerExts.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiModule.hpp"
#include "support/Exceptions.hpp"

namespace PopupsTests {
namespace {

using Fablet::core::concurrent::Future;
using Fablet::core::concurrent::Promise;
using Fablet::core::reactive::ITracker;
using Quillon::Services::Functional::Option;
using Quillon::Services::Functional::Unit;
using Quillon::Services::Popups::PopupManager;

// A popup over the test's journal: every behaviour writes "<name> <step>", and with `animated` its
// show and hide wait until the test ends them.
template <class A>
class ScriptedPopup {
 public:
  // The callbacks handed to the wrapper capture this, so a ScriptedPopup must stay at its address
  // and outlive every call the wrapper makes. They read name_ and not the name parameter, which
  // has been moved from by then.
  ScriptedPopup(std::vector<std::string>& journal, std::string name, A defaultResult, bool animated = false)
      : journal_(journal), name_(std::move(name)), animated_(animated) {
    wrapper = std::make_shared<PopupManager::PopupWrapper<A>>(
        name_, [this] { journal_.push_back(name_ + " hide"); },
        [this](const std::shared_ptr<ITracker>& tracker, std::function<void(const A&)> closeAction) {
          journal_.push_back(name_ + " show");
          this->tracker = tracker;
          close = std::move(closeAction);
          return Animation(showing);
        },
        [this](const Option<A>& result) {
          journal_.push_back(name_ + " close " + result.ToString());
          return Animation(hiding);
        },
        std::move(defaultResult));
  }

  // EndShow and EndHide need an animated popup whose show or hide has already begun; before that
  // the promise pointer is null.
  void EndShow() { showing->Complete(Unit::_); }
  void EndHide() { hiding->Complete(Unit::_); }
  // None until a real close has finished; a suspension leaves it None as well.
  Option<A> finalResult() const { return wrapper->finalResultFuture().value(); }
  bool visible() const { return wrapper->maybeVisibleInstance().isSome(); }

  std::shared_ptr<PopupManager::PopupWrapper<A>> wrapper;
  std::function<void(const A&)> close;
  std::shared_ptr<ITracker> tracker;

 private:
  // The promise is passed by reference because Async fills it in: each show or hide stores a fresh
  // promise in showing or hiding, and the matching End call completes the latest one. Without
  // animation the returned future is already complete, so the wrapper goes on at once.
  Future<Unit> Animation(std::shared_ptr<Promise<Unit>>& promise) {
    if (!animated_) return Future<>::unit;
    return Future<>::Async(promise);
  }

  std::vector<std::string>& journal_;
  std::string name_;
  bool animated_;
  std::shared_ptr<Promise<Unit>> showing, hiding;
};

class PopupManagerTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    Engine::RegisterUiComponents(registry);
    RegisterPopupsComponents(registry);
  }
  // The manager's root stays inactive until the backdrop button and both error objects are
  // assigned, so the manager first becomes active with its fields set. The EventSystem, Canvas and
  // GraphicRaycaster are there so that ClickUi can reach the backdrop through the normal UI input
  // path.
  void SetUp() override {
    WorldTest::SetUp();
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    gui = Engine::GameObject::Create("GUI");
    gui->AddComponent<Engine::Canvas>();
    gui->AddComponent<Engine::GraphicRaycaster>();
    cameraSpace = Engine::GameObject::Create("CameraSpace");
    auto* root = Engine::GameObject::Create("PopupManager", gui->transform());
    root->SetActive(false);
    auto* backdrop = Engine::GameObject::Create("Backdrop", root->transform())->AddComponent<Engine::RectTransform>();
    backdrop->set_anchorMin({0, 0});
    backdrop->set_anchorMax({1, 1});
    backdrop->set_sizeDelta({0, 0});
    backdrop->gameObject()->AddComponent<Engine::Image>();
    manager = root->AddComponent<PopupManager>();
    manager->_background = backdrop->gameObject()->AddComponent<Engine::Button>();
    manager->_noInternetError = Engine::GameObject::Create("NoInternet", root->transform());
    manager->_noAdAvailableError = Engine::GameObject::Create("NoAdAvailable", root->transform());
    root->SetActive(true);
  }
  // The World ends without destroy hooks: popups still on screen end with the timing host first.
  void TearDown() override {
    Engine::Object::DestroyImmediate(Fablet::core::concurrent::ASync::behaviour().gameObject());
    Engine::Object::DestroyImmediate(gui);
    WorldTest::TearDown();
  }

  // Matches the whole message, not a part of it. The const_cast is needed because this helper is
  // const while console() is called on a non-const fixture.
  bool Logged(const std::string& line) const {
    for (const auto& entry : const_cast<PopupManagerTest*>(this)->console().entries())
      if (entry.message == line) return true;
    return false;
  }
  // Compares by identity, not by name. The isSome test has to come first, since unsafeGet is only
  // meant for an option that holds a value.
  bool Current(const std::shared_ptr<PopupManager::IPopupHandler>& popup) const {
    return manager->maybeCurrentPopup().isSome() && manager->maybeCurrentPopup().unsafeGet() == popup;
  }

  Engine::GameObject* gui = nullptr;
  Engine::GameObject* cameraSpace = nullptr;
  PopupManager* manager = nullptr;
  std::vector<std::string> journal;
};

TEST_F(PopupManagerTest, ANewPopupSuspendsTheCurrentOneWhichShowsAgainAfterTheNewOnesResult) {
  ScriptedPopup<int32_t> a(journal, "A", 0, true), b(journal, "B", 0);
  manager->ShowPopupNewSystem(a.wrapper);
  a.EndShow();
  // The hide step runs before the first show too, so a popup starts from its hidden state; that is
  // why each show in these journals is preceded by a hide of the same popup.
  EXPECT_EQ((std::vector<std::string>{"A hide", "A show"}), journal);
  EXPECT_TRUE(Logged("PopupManager: Showing popup: A"));
  EXPECT_TRUE(Current(a.wrapper));

  journal.clear();
  manager->ShowPopupNewSystem(b.wrapper);
  EXPECT_TRUE(Logged("PopupManager: Schedule showing popup: B. Now closing: A"));
  // A is animated, so its close step has begun but its hide is pending; until EndHide, A stays the
  // current popup and B has written nothing.
  EXPECT_EQ((std::vector<std::string>{"A close None"}), journal) << "B waits for A's hide";
  EXPECT_TRUE(Current(a.wrapper));
  a.EndHide();
  EXPECT_EQ((std::vector<std::string>{"A close None", "A hide", "B hide", "B show"}), journal);
  EXPECT_TRUE(Current(b.wrapper));
  EXPECT_FALSE(a.visible());
  EXPECT_TRUE(a.finalResult().isNone()) << "a suspension carries no result";

  journal.clear();
  b.close(5);
  // B is not animated, so close(5) runs its close and hide and then restores A, all before the
  // call returns.
  EXPECT_EQ((std::vector<std::string>{"B close Some(5)", "B hide", "A hide", "A show"}), journal);
  EXPECT_EQ(Option<int32_t>::Some(5), b.finalResult());
  EXPECT_TRUE(Current(a.wrapper));
  EXPECT_FALSE(Logged("PopupManager: Now closing: B")) << "the restore writes no line";

  // Restoring A began a second show with a new promise, so that show has to be ended as well
  // before close(7) can lead to a hide.
  a.EndShow();
  a.close(7);
  a.EndHide();
  EXPECT_EQ(Option<int32_t>::Some(7), a.finalResult());
  EXPECT_TRUE(manager->maybeCurrentPopup().isNone());
  EXPECT_TRUE(Logged("PopupManager: Now closing: A"));
}

TEST_F(PopupManagerTest, RequestsMadeDuringASuspensionQueueEachAfterThePreviousShowAndUnwindInReverse) {
  // Only A is animated. Its pending hide is what holds back the requests for B and C, which then
  // run in one go.
  ScriptedPopup<int32_t> a(journal, "A", 0, true), b(journal, "B", 0), c(journal, "C", 0);
  manager->ShowPopupNewSystem(a.wrapper);
  a.EndShow();
  manager->ShowPopupNewSystem(b.wrapper);
  manager->ShowPopupNewSystem(c.wrapper);
  journal.clear();
  a.EndHide();
  // Ending A's hide lets B show first, as it was requested first. C's request then suspends B,
  // hence "B close None", and C shows last. B is shown briefly even though C was already waiting.
  EXPECT_EQ((std::vector<std::string>{"A hide", "B hide", "B show", "B close None", "B hide", "C hide", "C show"}),
            journal);
  EXPECT_TRUE(Current(c.wrapper));
  EXPECT_FALSE(a.visible());
  EXPECT_FALSE(b.visible()) << "one popup on screen";
  EXPECT_TRUE(c.visible());

  journal.clear();
  c.close(3);
  // Closing C restores B, the popup it had suspended, and not A; A returns only after B has its
  // own result.
  EXPECT_TRUE(Current(b.wrapper));
  b.close(2);
  EXPECT_TRUE(Current(a.wrapper));
  EXPECT_EQ((std::vector<std::string>{"C close Some(3)", "C hide", "B hide", "B show", "B close Some(2)", "B hide",
                                      "A hide", "A show"}),
            journal);
}

TEST_F(PopupManagerTest, OnlyTheFirstCloseCountsAndACloseDuringTheShowHidesRightAfterIt) {
  ScriptedPopup<int32_t> a(journal, "A", 9, true);
  manager->ShowPopupNewSystem(a.wrapper);
  // All three calls arrive while the show is still running. The first fixes the result as 1;
  // close(2) and the default of 9 from CloseWithoutResult are ignored.
  a.close(1);
  a.close(2);
  a.wrapper->CloseWithoutResult();
  EXPECT_EQ((std::vector<std::string>{"A hide", "A show"}), journal) << "no hide while the show runs";
  a.EndShow();
  EXPECT_EQ((std::vector<std::string>{"A hide", "A show", "A close Some(1)"}), journal);
  // A later Close cannot replace the result, but its future still follows the hide in progress: it
  // is incomplete before EndHide and complete after it, with the result still 1.
  Future<Unit> closed = a.wrapper->Close(Option<int32_t>::Some(4));
  EXPECT_FALSE(closed.isCompleted());
  a.EndHide();
  EXPECT_TRUE(closed.isCompleted());
  EXPECT_EQ(Option<int32_t>::Some(1), a.finalResult());
  EXPECT_FALSE(a.visible());
}

// B suspended A, so the two were linked while B was open. After both have closed, the test's own
// pointers must be the last owners: a link left behind, or a manager still holding one, would keep
// a weak pointer from expiring.
TEST_F(PopupManagerTest, PopupsThatHaveEndedKeepNoneOfEachOtherAlive) {
  auto a = std::make_unique<ScriptedPopup<int32_t>>(journal, "A", 0);
  auto b = std::make_unique<ScriptedPopup<int32_t>>(journal, "B", 0);
  std::weak_ptr<PopupManager::PopupWrapper<int32_t>> aLeft = a->wrapper, bLeft = b->wrapper;
  manager->ShowPopupNewSystem(a->wrapper);
  manager->ShowPopupNewSystem(b->wrapper);
  b->close(1);
  a->close(2);
  EXPECT_TRUE(manager->maybeCurrentPopup().isNone());
  a.reset();
  b.reset();
  EXPECT_TRUE(aLeft.expired());
  EXPECT_TRUE(bLeft.expired());
}

TEST_F(PopupManagerTest, CloseWithoutResultEndsWithTheDefaultAndCloseCurrentPopupUsesIt) {
  // With nothing on screen there is no close to wait for, so the call gives None and not a
  // completed future.
  EXPECT_TRUE(manager->CloseCurrentPopup().isNone());
  ScriptedPopup<bool> a(journal, "A", false);
  manager->ShowPopupNewSystem(a.wrapper);
  auto closing = manager->CloseCurrentPopup();
  ASSERT_TRUE(closing.isSome());
  EXPECT_TRUE(closing.unsafeGet().isCompleted());
  // The default passed to the popup, false here, arrives as Some(false), which is distinct from
  // the None of a popup without a result.
  EXPECT_EQ(Option<bool>::Some(false), a.finalResult());
  EXPECT_TRUE(manager->maybeCurrentPopup().isNone());
}

TEST_F(PopupManagerTest, ASecondShowOrACloseOfAHiddenPopupIsLoggedAndChangesNothing) {
  ScriptedPopup<int32_t> a(journal, "A", 0);
  // The error lines name the wrapper by this type text and its result type, not by the popup's
  // debug name "A".
  const std::string name = "Quillon.Services.Popups.PopupManager+PopupWrapper<System.Int32>";
  ExpectConsoleError("Tried to close popup that is not visible! " + name);
  // Disabling a popup that is not visible logs the error but still returns a completed future, so
  // a caller waiting on it is not left hanging.
  EXPECT_TRUE(a.wrapper->DisableTemporarily().isCompleted());
  a.wrapper->ShowPopupUsingPopupManager();
  ExpectConsoleError("Tried to open same popup twice! " + name);
  a.wrapper->ShowPopupUsingPopupManager();
  EXPECT_EQ((std::vector<std::string>{"A hide", "A show"}), journal);

  // A suspension clears the visible instance without giving a result, so the next show is legal
  // and logs no "same popup twice" error.
  a.wrapper->DisableTemporarily();
  a.wrapper->ShowPopupUsingPopupManager();
  EXPECT_TRUE(a.visible()) << "a suspended popup shows again";
  EXPECT_TRUE(a.finalResult().isNone());
}

// The tracker given to the show step lives as long as that showing. A is closed normally, which
// ends its subscription at once; B is never closed and relies on the destruction of the timing
// host, so the counter goes from 1 to 2.
TEST_F(PopupManagerTest, WhatThePopupSubscribesToWhileVisibleEndsWithTheCloseOrWithTheTimingHost) {
  ScriptedPopup<int32_t> a(journal, "A", 0), b(journal, "B", 0);
  int ended = 0;
  a.wrapper->ShowPopupUsingPopupManager();
  Fablet::core::reactive::TrackerExts::Track(a.tracker, [&] { ++ended; });
  a.close(1);
  EXPECT_EQ(1, ended);

  b.wrapper->ShowPopupUsingPopupManager();
  Fablet::core::reactive::TrackerExts::Track(b.tracker, [&] { ++ended; });
  Engine::Object::DestroyImmediate(Fablet::core::concurrent::ASync::behaviour().gameObject());
  EXPECT_EQ(2, ended);
}

// Shown this way the popup is not recorded as visible, so closing goes through the returned
// instance: completing its promise runs the close and also settles the wrapper's final result.
TEST_F(PopupManagerTest, WithoutTheManagerTheCallerKeepsTheInstanceAndClosesThroughIt) {
  ScriptedPopup<int32_t> a(journal, "A", 0);
  std::shared_ptr<ITracker> tracker;
  auto instance = a.wrapper->ShowPopupWithoutPopupManager(tracker);
  EXPECT_EQ(a.tracker, tracker);
  EXPECT_FALSE(a.visible()) << "not recorded";
  instance.closeInvokedWithResultP()->TryComplete(Option<int32_t>::Some(6));
  // The outer Some means the future has completed; the inner Some(6) is the result it carries.
  EXPECT_EQ(Option<Option<int32_t>>::Some(Option<int32_t>::Some(6)), instance.futureWhenClosedFinished().value());
  EXPECT_EQ(Option<int32_t>::Some(6), a.finalResult());
}

TEST_F(PopupManagerTest, TheManagerStartsWithItsBuiltInPopupsAndBackdropHidden) {
  EXPECT_FALSE(manager->_noInternetError->activeSelf());
  EXPECT_FALSE(manager->_noAdAvailableError->activeSelf());
  EXPECT_FALSE(manager->background()->gameObject()->activeSelf());
  EXPECT_EQ(PopupManager::Instance().get(), manager);
}

TEST_F(PopupManagerTest, ABackdropTapEndsTheBuiltInPopupAndItsTask) {
  // The task stands for the whole life of the popup: it is still open after the show and completes
  // when the popup is closed, here by the tap on the backdrop.
  Engine::Task<void> task = manager->ShowPopup(PopupManager::PopupType::NoInternet);
  EXPECT_TRUE(manager->_noInternetError->activeSelf());
  EXPECT_FALSE(manager->_noAdAvailableError->activeSelf());
  EXPECT_TRUE(manager->background()->gameObject()->activeSelf());
  EXPECT_EQ("NoInternet", manager->maybeCurrentPopup().unsafeGet()->debugName());
  EXPECT_FALSE(task.IsCompleted());

  ClickUi(manager->background()->gameObject());
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_FALSE(manager->_noInternetError->activeSelf());
  EXPECT_FALSE(manager->background()->gameObject()->activeSelf());
  EXPECT_TRUE(manager->maybeCurrentPopup().isNone());
  EXPECT_EQ(0, manager->background()->onClick().listenerCount()) << "the click listener ends with the popup";
}

// The built-in popup follows the same stacking rules as a scripted one: it suspends A, and the tap
// that ends it restores A in the same call.
TEST_F(PopupManagerTest, ABuiltInPopupOverAnotherShowsTheBackdropForTheRestoredOneToo) {
  ScriptedPopup<int32_t> a(journal, "A", 0);
  manager->ShowPopupNewSystem(a.wrapper);
  Engine::Task<void> task = manager->ShowPopup(PopupManager::PopupType::NoAdAvailable);
  EXPECT_TRUE(manager->_noAdAvailableError->activeSelf());
  EXPECT_TRUE(Logged("PopupManager: Schedule showing popup: NoAdAvailable. Now closing: A"));
  ClickUi(manager->background()->gameObject());
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_TRUE(Current(a.wrapper));
  EXPECT_TRUE(a.visible());
  EXPECT_FALSE(manager->_noAdAvailableError->activeSelf());
}

TEST_F(PopupManagerTest, AnUnknownPopupTypeIsAnExhaustiveMatchFailure) {
  // 7 is cast in to reach the branch for a value that matches no popup type; the call has to throw
  // rather than return a task that never completes.
  EXPECT_THROW(manager->ShowPopup(static_cast<PopupManager::PopupType>(7)), Support::ExhaustiveMatchException);
}

TEST_F(PopupManagerTest, AnInstantiatedPopupGoesUnderItsParentAndIsDestroyedAfterItsResult) {
  auto* original = Engine::GameObject::Create("Card", Engine::AssetStore::current().templateParent());
  // The Image on the template's root is what the typed call looks for: the copy is handed to
  // create as an Image, not as a GameObject.
  auto* image = original->AddComponent<Engine::Image>();
  Engine::AssetStore::current().AddTemplate("Card", original);
  std::vector<std::unique_ptr<ScriptedPopup<int32_t>>> made;
  std::vector<Engine::Image*> copies;
  // create returns only the wrapper, whose callbacks point back into the ScriptedPopup, so made
  // keeps each one alive for as long as the test runs.
  auto create = [&](Engine::Image& copy) {
    copies.push_back(&copy);
    made.push_back(std::make_unique<ScriptedPopup<int32_t>>(journal, copy.gameObject()->name(), 0));
    return made.back()->wrapper;
  };

  manager->maybeCameraScreenSpaceParent = cameraSpace->transform();
  Future<int32_t> first = manager->ShowPopupNewSystemInstantiate<int32_t>(image, create, true);
  ASSERT_EQ(1u, copies.size());
  EXPECT_EQ(cameraSpace->transform(), copies[0]->transform()->parent());
  // The handle turns false once its object is destroyed, so it can be tested after the copy has
  // gone; a raw pointer could not.
  Engine::Handle<Engine::GameObject> firstCopy = copies[0]->gameObject();
  made[0]->close(4);
  EXPECT_EQ(Option<int32_t>::Some(4), first.value());
  // The result is ready as soon as the popup closes, but the copy is checked only after a further
  // frame, when its destruction has taken effect.
  Step();
  EXPECT_FALSE(firstCopy);

  manager->maybeCameraScreenSpaceParent = nullptr;
  Future<int32_t> second = manager->ShowPopupNewSystemInstantiate<int32_t, Engine::Image>("Card", create, true);
  ASSERT_EQ(2u, copies.size());
  EXPECT_EQ(manager->transform(), copies[1]->transform()->parent()) << "no camera-space parent: the manager's own";
  EXPECT_FALSE(second.isCompleted());
}

TEST_F(PopupManagerTest, AMissingOrWrongTemplateIsLoggedAndGivesTheDefaultResult) {
  auto create = [&](Engine::Image&) { return ScriptedPopup<int32_t>(journal, "X", 0).wrapper; };
  ExpectConsoleError("Template not found in resources: Nowhere");
  // A failed lookup yields an already completed future with the default value, 0 for int32_t, so
  // callers need no separate error path.
  EXPECT_EQ(Option<int32_t>::Some(0),
            (manager->ShowPopupNewSystemInstantiate<int32_t, Engine::Image>("Nowhere", create, false).value()));
  // Here the name is found but the root has no Image, which is reported with a different error and
  // ends in the same default result.
  Engine::AssetStore::current().AddTemplate("Bare",
                                            Engine::GameObject::Create("Bare", Engine::AssetStore::current().templateParent()));
  ExpectConsoleError("the template \"Bare\" lacks a Image on its root");
  EXPECT_EQ(Option<int32_t>::Some(0),
            (manager->ShowPopupNewSystemInstantiate<int32_t, Engine::Image>("Bare", create, false).value()));
  // An empty journal and no current popup show that neither failure got as far as showing
  // anything.
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(manager->maybeCurrentPopup().isNone());
}

}  // namespace
}  // namespace PopupsTests
