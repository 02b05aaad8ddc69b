/*
 * Turns the World's state into a log of changes: each pass compares what it finds with what the
 * last one remembered and prints the differences. Attach hooks the report in twice, as a console
 * sink and as a callback at PostLateUpdate. The sink can be called from other threads, so it only
 * counts errors and queues state names under a lock, and Frame takes the queue over later. Frame
 * then looks at the popup and the game, and on a quit request prints the totals and stops
 * reporting.
 */
#include "app/SessionReport.hpp"

#include <cstdio>
#include <mutex>
#include <set>
#include <string_view>

#include "External/Services/Popups/Runtime/PopupManager.hpp"
#include "engine/console/Console.hpp"
#include "engine/console/IConsoleSink.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/drawing/Drawing.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/runner/Trace.hpp"
#include "game/App.hpp"
#include "game/CameraControll.hpp"
#include "game/Character.hpp"
#include "game/ClothesManager.hpp"
#include "game/ClothesParameter.hpp"
#include "game/Floor.hpp"
#include "game/Mount.hpp"
#include "game/MountOnly.hpp"
#include "game/MountRefactor.hpp"
#include "game/XmasGiftOpen.hpp"
#include "game/props/GiftBox.hpp"
#include "support/EnumTraits.hpp"

namespace PlayHouse {

namespace {

constexpr std::string_view kStateChanged = "StateManager state changed to ", kDebugName = ", debugName=";

// Pads to four digits and never cuts: 7 gives "0007", 12345 stays "12345". The longest int32_t,
// with its sign, fits the 16 bytes.
std::string Frame4(int32_t frame) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d", frame);
  return text;
}

// The floor the object stands on, by its place in the camera's floors; -2 when on none.
int32_t FloorOf(const Engine::Transform* object, const CameraControll& camera) {
  // Climbs from the object to its root. A Floor that is not in the camera's list does not end the
  // search; it goes on with the parents.
  for (const Engine::Transform* t = object; t; t = t->parent())
    if (Floor* floor = t->GetComponent<Floor>())
      for (size_t i = 0; i < camera.m_FloorObjects.size(); ++i)
        if (camera.m_FloorObjects[i].get() == floor) return static_cast<int32_t>(i);
  // Kept apart from kPanel, which is -1.
  return -2;
}

std::string GarmentName(int32_t id) {
  App* app = App::Instance().get();
  ClothesManager* clothes = app ? app->m_Clothes.get() : nullptr;
  // The id is checked before it is used as an index, so an unknown garment is still reported, as
  // "#" and its id.
  if (!clothes || id < 0 || id >= static_cast<int32_t>(clothes->m_Clothes.size())) return "#" + std::to_string(id);
  const ClothesParameter& garment = clothes->m_Clothes[static_cast<size_t>(id)];
  return garment.m_Name + " (" + std::string(Support::EnumName(garment.m_BodyPart)) + ")";
}

// The shot's name of a state's debug name: each run of characters other than letters, digits, '-'
// and '_' becomes one '-' ("GameState, floor=0" gives "GameState-floor-0").
std::string ShotName(const std::string& state) {
  // Separators at the start add nothing, as the name is still empty, and those at the end are
  // trimmed. A kept '-' also absorbs the separators after it: "a- b" gives "a-b".
  std::string name;
  for (char c : state) {
    const bool kept =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (kept)
      name += c;
    else if (!name.empty() && name.back() != '-')
      name += '-';
  }
  while (name.ends_with('-')) name.pop_back();
  return name;
}

// One toy moved to another parent is enough to count as opened. Empty entries are skipped, so a
// box without toys stays closed.
bool Opened(const XmasGiftOpen& box) {
  for (const auto& toy : box.gifts)
    if (toy && toy->parent() != box.transform()) return true;
  return false;
}

bool Opened(const GiftBox& box) { return box.m_Object && box.m_Object->activeSelf(); }

}  // namespace

// Keeps the state machine's changes, from whichever thread logs them, and counts the errors.
class SessionReport::ConsoleTap final : public Engine::IConsoleSink {
 public:
  void Write(const Engine::ConsoleEntry& entry) override {
    std::lock_guard lock(mutex_);
    // Counted before the text is looked at, so that errors count whatever their message says.
    if (entry.level == Engine::ConsoleLevel::Error || entry.level == Engine::ConsoleLevel::Exception) ++errors_;
    const std::string& text = entry.message;
    if (!text.starts_with(kStateChanged)) return;
    // The name is all that follows the marker, commas included, less one closing full stop: ",
    // debugName=GameState, floor=0." gives "GameState, floor=0".
    const size_t at = text.find(kDebugName);
    if (at == std::string::npos) return;
    std::string name = text.substr(at + kDebugName.size());
    if (name.ends_with('.')) name.pop_back();
    states_.push_back(std::move(name));
  }
  // Hands over the names and empties the list under one lock, so no name is lost or reported
  // twice; one logged just afterwards waits for the next call.
  std::vector<std::string> TakeStates() {
    std::lock_guard lock(mutex_);
    return std::exchange(states_, {});
  }
  int32_t errors() {
    std::lock_guard lock(mutex_);
    return errors_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> states_;
  int32_t errors_ = 0;
};

std::shared_ptr<SessionReport> SessionReport::Attach(Engine::World& world,
                                                     std::function<void(const std::string&)> printer) {
  // The constructor is private, so std::make_shared cannot reach it.
  std::shared_ptr<SessionReport> report(new SessionReport(std::move(printer)));
  Engine::Console::AddSink(report->console_);
  SessionReport* raw = report.get();
  // Captures a raw pointer, which does not keep the report alive; this is why the caller has to
  // hold it until the World is gone.
  world.AddFramePoint(Engine::FramePoint::PostLateUpdate, [raw, &world] { raw->Frame(world); });
  return report;
}

SessionReport::SessionReport(std::function<void(const std::string&)> printer)
    : printer_(std::move(printer)), console_(std::make_shared<ConsoleTap>()) {
  // The default printer flushes after each line, so that the log is up to date even if the run
  // stops abruptly.
  if (!printer_)
    printer_ = [](const std::string& line) {
      std::fputs((line + "\n").c_str(), stdout);
      std::fflush(stdout);
    };
}

// Only the console sink is taken back here; the frame callback stays with the World.
SessionReport::~SessionReport() { Engine::Console::RemoveSink(console_); }

// Asks the console tap for the current count, so an error logged after the count line still fails
// the session.
bool SessionReport::succeeded() const { return scriptEnded_ && console_->errors() == 0; }

std::string SessionReport::CountLine() const {
  const Counts& c = counts_;
  return "frames " + std::to_string(c.frames) + ", states " + std::to_string(c.states) + ", rides " +
         std::to_string(c.rides) + ", worn " + std::to_string(c.worn) + ", dressed " + std::to_string(c.dressed) +
         ", eaten " + std::to_string(c.eaten) + ", gifts " + std::to_string(c.gifts) + ", console errors " +
         std::to_string(console_->errors());
}

void SessionReport::Line(const std::string& text) {
  printer_(Frame4(frame_) + " " + text);
  Engine::Trace::Event(text);
}

void SessionReport::Frame(Engine::World& world) {
  // Once the count line is out, later frames report nothing, which keeps it the last line.
  if (counted_) return;
  // Set before the reports below, because Line stamps its text with frame_.
  frame_ = world.clocks().frameCount();
  counts_.frames = frame_;
  // The cast gives null when the input does not come from a script. scriptEnded_ then keeps its
  // value, so a run that never has a script cannot succeed.
  if (auto script = std::dynamic_pointer_cast<Engine::InputScript>(Engine::InputSystem::Current().source()))
    scriptEnded_ = script->ended();
  // States go first, so in the log a state's line stands before the popup and game changes found
  // in the same frame.
  ReportStates();
  ReportPopup();
  ReportGame();
  if (!world.application().quitRequested) return;
  counts_.consoleErrors = console_->errors();
  counted_ = true;
  Line(CountLine());
}

void SessionReport::ReportStates() {
  for (const std::string& name : console_->TakeStates()) {
    ++counts_.states;
    Line("state " + name);
    if (!Engine::Drawing::shotFolder().empty()) Engine::Drawing::WriteShot(ShotName(name));
  }
}

void SessionReport::ReportPopup() {
  using Quillon::Services::Popups::PopupManager;
  // An empty name stands for no popup, so a popup with an empty debug name is not reported.
  std::string current;
  if (PopupManager* popups = PopupManager::Instance().get())
    if (auto popup = popups->maybeCurrentPopup(); popup.isSome() && popup.unsafeGet())
      current = popup.unsafeGet()->debugName();
  if (current == popup_) return;
  // A popup replaced between two frames gives two lines, closing first: "popup A closed", then
  // "popup B shown".
  if (!popup_.empty()) Line("popup " + popup_ + " closed");
  if (!current.empty()) Line("popup " + current + " shown");
  popup_ = current;
}

void SessionReport::ReportGame() {
  App* app = App::Instance().get();
  CameraControll* camera = app ? app->m_Camera.get() : nullptr;
  // Without a camera nothing is compared and what was remembered stays, to be compared once a
  // camera is there again.
  if (!camera) return;
  // Takes the counter as it is on the first look, and again when it has dropped, which means that
  // it started over: with 5 remembered and 0 found, 0 is taken and no ride is reported.
  if (timesChanged_ < 0 || CameraControll::timesChanged() < timesChanged_) timesChanged_ = CameraControll::timesChanged();
  // A ride needs both a moved counter and another floor. If the counter goes from 2 to 3 while the
  // floor is still 0, the old 2 is kept; when the floor becomes 1 in a later frame, "ride 3: floor
  // 0 -> 1" is printed.
  if (CameraControll::timesChanged() != timesChanged_ && camera->m_CurrentFloor != floor_) {
    timesChanged_ = CameraControll::timesChanged();
    ++counts_.rides;
    Line("ride " + std::to_string(timesChanged_) + ": floor " + std::to_string(floor_) + " -> " +
         std::to_string(camera->m_CurrentFloor));
  }
  // Updated in each pass, ride or not, so that the next ride starts from the latest floor.
  floor_ = camera->m_CurrentFloor;
  ReportCharacters();
  ReportWorn();
  ReportGifts();
}

void SessionReport::ReportCharacters() {
  // Needs the app and its camera; ReportGame has checked both before it calls this.
  const CameraControll& camera = *App::Instance()->m_Camera;
  std::set<int32_t> alive;
  for (Character* character : Engine::Object::FindObjectsOfType<Character>(true)) {
    const int32_t id = character->instanceId();
    alive.insert(id);
    const int32_t place = character->m_InGUI ? kPanel : FloorOf(character->transform(), camera);
    CharacterSeen now{place, character->m_ClothesUpperID, character->m_ClothesLowerID,
                      static_cast<int32_t>(character->m_CurrentEmotion)};
    // Adds the character only if its id is new; otherwise `seen` points to what was remembered of
    // it.
    auto [seen, first] = characters_.try_emplace(id, now);
    if (first) continue;
    const std::string& name = character->gameObject()->name();
    // On no floor (-2) the old place is kept. A character lifted from floor 0 and put on floor 1
    // gives the one line "to floor 1", and one put back on floor 0 gives none.
    if (place != -2 && place != seen->second.place) {
      Line(name + (place == kPanel ? " to panel" : " to floor " + std::to_string(place)));
      seen->second.place = place;
    }
    // Pairs each garment id with a pointer to its remembered value, so that one loop body serves
    // the upper and the lower part.
    for (auto [garment, was] : {std::pair{now.upper, &seen->second.upper}, std::pair{now.lower, &seen->second.lower}}) {
      if (garment == *was) continue;
      *was = garment;
      // Taking a garment off is remembered but not printed. Going from 4 to -1 and back to 4
      // therefore reports garment 4 again.
      if (garment < 0) continue;
      ++counts_.dressed;
      Line(name + " dresses " + GarmentName(garment));
    }
    // Each change is remembered, though only Eat and Mad are printed. A second meal counts only if
    // another emotion was seen in between.
    if (now.emotion != seen->second.emotion) {
      seen->second.emotion = now.emotion;
      if (character->m_CurrentEmotion == ExpressionType::Eat) {
        ++counts_.eaten;
        Line(name + " eats");
      } else if (character->m_CurrentEmotion == ExpressionType::Mad) {
        Line(name + " refuses");
      }
    }
  }
  // Forgets characters that are gone, so the map does not grow with each one ever made.
  std::erase_if(characters_, [&](const auto& entry) { return !alive.contains(entry.first); });
}

void SessionReport::ReportWorn() {
  std::map<int32_t, Worn> worn;
  std::set<int32_t> items;
  // Generic, because the three item types are read through members of the same names.
  auto look = [&](const auto& item) {
    const int32_t id = item.instanceId();
    items.insert(id);
    Engine::Transform* parent = item.transform()->parent();
    // The search starts at the parent, and only for a mounted item, so an item merely lying under
    // a character is not worn.
    Character* wearer = item.m_IsMounted && parent ? parent->GetComponentInParent<Character>(true) : nullptr;
    if (!wearer) return;
    const Worn& now = worn[id] = {wearer->gameObject()->name(), item.gameObject()->name()};
    auto was = worn_.find(id);
    // Silent for an item not seen in the last pass and for one still on the same wearer; wearers
    // are compared by name.
    if (!items_.contains(id) || (was != worn_.end() && was->second.wearer == now.wearer)) return;
    // An item passed straight from A to B gives "A takes off" before "B wears", and adds one to
    // the worn count.
    if (was != worn_.end()) Line(was->second.wearer + " takes off " + was->second.item);
    ++counts_.worn;
    Line(now.wearer + " wears " + now.item);
  };
  for (MountRefactor* item : Engine::Object::FindObjectsOfType<MountRefactor>(true)) look(*item);
  for (MountOnly* item : Engine::Object::FindObjectsOfType<MountOnly>(true)) look(*item);
  for (Mount* item : Engine::Object::FindObjectsOfType<Mount>(true)) look(*item);
  // Only items that still exist are taken off; one that has vanished gets no line.
  for (const auto& [id, was] : worn_)
    if (items.contains(id) && !worn.contains(id)) Line(was.wearer + " takes off " + was.item);
  // Replaced only now, because the comparisons above need the last pass's maps.
  worn_ = std::move(worn);
  items_ = std::move(items);
}

void SessionReport::ReportGifts() {
  std::map<int32_t, bool> gifts;
  auto report = [&](const auto& box) {
    const bool opened = Opened(box);
    // Tells whether the box was known and how it was. The new state goes into `gifts`, which
    // replaces the old map at the end and so drops boxes that are gone.
    auto [was, first] = gifts_.try_emplace(box.instanceId(), opened);
    gifts[box.instanceId()] = opened;
    // Only the step from closed to opened counts: a box first seen open does not, and one that
    // closes and opens again counts twice.
    if (first || was->second || !opened) return;
    ++counts_.gifts;
    Line("gift " + box.gameObject()->name() + " opened");
  };
  for (XmasGiftOpen* box : Engine::Object::FindObjectsOfType<XmasGiftOpen>(true)) report(*box);
  for (GiftBox* box : Engine::Object::FindObjectsOfType<GiftBox>(true)) report(*box);
  gifts_ = std::move(gifts);
}

}  // namespace PlayHouse
