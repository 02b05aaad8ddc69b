#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Ads/Runtime/AdsManager.hpp"
#include "External/Services/Bindings/Runtime/ImplInit.hpp"
#include "External/Services/Developerconsole/Runtime/DevConsole.hpp"
#include "External/Services/Developerconsole/Runtime/DevConsoleLocks.hpp"
#include "External/Services/Developerconsole/Runtime/PopupMessage.hpp"
#include "External/Services/Developerconsole/Runtime/RegisterDevConsole.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiModule.hpp"
#include "tests/External/Services/Ads/Runtime/ScriptedAds.hpp"
#include "tests/External/Services/Bindings/Runtime/RemoteConfigTestSupport.hpp"

// The ads manager's tests: the remote-configuration defaults with a local ads text, the announcement
// of remote values, and the current manager.
namespace AdsTesting {

using Remote = std::map<std::string, BindingsTestSupport::FakeFetched::Value>;

class AdsManagerTest : public Engine::Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    analytics = std::make_unique<RecordedAnalytics>();
  }
  void TearDown() override {
    analytics.reset();
    WorldTest::TearDown();
  }
  // A new World on the same data folder, with its own analytics record.
  void RelaunchClean() {
    analytics.reset();
    Relaunch();
    analytics = std::make_unique<RecordedAnalytics>();
  }

  // The defaults: "AdsPriority" holds the local ads text, followed by the extra entries (JSON objects
  // joined by commas). Read at the first configuration lookup of the World.
  static void Defaults(const std::string& localAds, const std::string& extraEntries = "") {
    BindingsTestSupport::Resource("Ads/LocalPriority", localAds);
    BindingsTestSupport::SetDefaults(
        R"({"m_Data":[{"Key":"AdsPriority","Type":2,"StringValue":"Ads/LocalPriority.json"})" +
        (extraEntries.empty() ? "" : "," + extraEntries) + "]}");
  }
  // Announces the remote values, once per World.
  static void Announce(Remote values) {
    Quillon::Services::Bindings::RemoteConfig::ImplInit::Init(
        std::make_shared<BindingsTestSupport::FakeFetched>(std::move(values)));
  }
  static std::shared_ptr<Quillon::Services::Ads::IAdsManager> Current() {
    return Quillon::Services::Ads::AdsManager::Instance()->value();
  }
  // The current manager when it is a real one, else null.
  static std::shared_ptr<Quillon::Services::Ads::AdsManager> Real() {
    return std::dynamic_pointer_cast<Quillon::Services::Ads::AdsManager>(Current());
  }
  // Steps until the task completes and gives its result.
  template <class T>
  T Await(const Engine::Task<T>& task, int32_t frames = 3000) {
    StepUntil([&] { return task.IsCompleted(); }, frames, "the task completes");
    return task.Result();
  }

  std::unique_ptr<RecordedAnalytics> analytics;
};

// With the developer console: the shipped content (for the console's message popup), the console's
// buttons by category and the last message it showed.
class AdsConsoleTest : public AdsManagerTest {
 protected:
  using Style = Quillon::Services::DevConsole::PopupMessage::MessageStyle;
  struct Message {
    std::string title;
    std::string description;
    Engine::Color titleColor;
    bool operator==(const Message&) const = default;
  };

  void SetUp() override {
    AdsManagerTest::SetUp();
    Engine::Content::current().SetFolder("content");
  }
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    Engine::RegisterUiComponents(registry);
    Quillon::Services::DevConsole::RegisterDevConsoleComponents(registry);
  }

  // Opens the console with the build's PIN, as a tester does.
  void OpenConsole() {
    Quillon::Services::DevConsole::DevConsole::Instance()->ShowPinLock();
    ASSERT_TRUE(ports().debugPanel->SubmitPin(
        {Quillon::Services::DevConsole::Locks::pin.begin(), Quillon::Services::DevConsole::Locks::pin.end()}));
    Step();
  }
  // The titles of the console's buttons in the category, in order.
  std::vector<std::string> Buttons(std::string_view category) {
    std::vector<std::string> titles;
    for (const auto* button : ports().debugPanel->buttons())
      if (button->category == category) titles.push_back(button->title);
    return titles;
  }
  // The categories of the console's buttons, each once, in order.
  std::vector<std::string> Categories() {
    std::vector<std::string> categories;
    for (const auto* button : ports().debugPanel->buttons())
      if (categories.empty() || categories.back() != button->category) categories.push_back(button->category);
    return categories;
  }
  // Presses the first button with the title in the category; fails the test when there is none.
  void Press(std::string_view category, std::string_view title) {
    for (const auto* button : ports().debugPanel->buttons())
      if (button->category == category && button->title == title) return button->action();
    ADD_FAILURE() << "no button " << title << " in " << category;
  }
  static Message Expected(std::string title, std::string description, Style style) {
    return {std::move(title), std::move(description), Quillon::Services::DevConsole::PopupMessage::TitleColor(style)};
  }
  // The console's message popup as it shows now; empty before the first message.
  static Message Shown() {
    const auto& popup = Quillon::Services::DevConsole::DevConsole::Instance()->popupMessage();
    if (!popup) return {};
    return {popup->_title->text(), popup->_description->text(), popup->_title->color()};
  }
};

}  // namespace AdsTesting
