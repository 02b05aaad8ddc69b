/*
 * Sample types for tests of stored data, with a fixture that makes them known to the engine.
 * VisitFields names the stored members of a type, and those names are the keys in scene files; the
 * registered type names choose which class is built. The fixture registers the types during
 * set-up, so a test only has to add content, either in memory or through WriteFile, which writes
 * to a temporary folder and mounts it.
 */
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/EngineEvent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/MessageTable.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/scenes/AssetObject.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/TextAsset.hpp"
#include "engine/testing/LifecycleRecorder.hpp"
#include "engine/testing/Recorder.hpp"
#include "engine/testing/WorldTest.hpp"

// Components and assets with stored fields of every reference kind, and a fixture with a temporary
// content folder.
namespace Engine::Samples {

// The virtual destructor also makes the type polymorphic, which the dynamic_cast to a concrete
// step needs.
struct IStep {
  virtual ~IStep() = default;
};
struct Wait : IStep {
  float seconds = 0;
  Handle<GameObject> until;
  // Self is deduced, so one body serves both const and mutable objects.
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("seconds", self.seconds);
    v("until", self.until);
  }
};

struct Waypoint {
  std::string label;
  Handle<Transform> target;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("label", self.label);
    v("target", self.target);
  }
};

// Logs its hooks (LifecycleRecorder) and holds references inside and outside its tree.
class Mover : public Testing::LifecycleRecorder {
 public:
  static constexpr std::string_view typeNamespace = "Samples", typeName = "Mover";

  float speed = 1;
  Handle<Transform> target;
  Handle<GameObject> partner;
  Handle<Mover> peer;
  std::vector<Waypoint> waypoints;
  std::vector<std::shared_ptr<IStep>> steps;
  Handle<TextAsset> note;
  Handle<GameObject> popupTemplate;
  EngineEvent<> onArrive;
  int32_t arrivals = 0;       // not stored
  std::string scratch = "x";  // not stored

  // The strings must match the keys under "fields" in the scene files. A member that is not listed
  // here is neither loaded nor carried over to a copy.
  void VisitFields(FieldVisitor& v) override {
    v("speed", speed);
    v("target", target);
    v("partner", partner);
    v("peer", peer);
    v("waypoints", waypoints);
    // The elements are held through their base type, so the data also has to record the concrete
    // class, as "$type" does in the scene text.
    v.ByRef("steps", steps);
    v("note", note);
    v("popupTemplate", popupTemplate);
    v("onArrive", onArrive);
  }
  void Arrive() { ++arrivals; }
  // Gives the method the name under which a stored event call can find it.
  static void RegisterMessages(MessageTable& table) { table.Add("Arrive", &Mover::Arrive); }
};

// Throws from Awake.
class Faulty : public Testing::LifecycleRecorder {
 public:
  static constexpr std::string_view typeNamespace = "Samples", typeName = "Faulty";
  // Records before it throws, so the log shows that Awake was entered.
  void Awake() override {
    Record("Awake");
    throw std::runtime_error("broken on purpose");
  }
};

class Settings : public AssetObject {
 public:
  static constexpr std::string_view typeNamespace = "Samples", typeName = "Settings";
  float intensity = 0.5f;
  std::vector<std::string> names;
  void VisitFields(FieldVisitor& v) override {
    v("intensity", intensity);
    v("names", names);
  }
  const Support::Type& GetType() const override { return Support::TypeOf<Settings>(); }
};

// Gives a test the sample types and a content folder of its own.
class ContentTest : public Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    std::random_device seed;
    // The random number keeps test processes that run at the same time out of each other's
    // folders.
    folder_ = std::filesystem::temp_directory_path() / ("enginec-content-" + std::to_string(seed()));
    std::filesystem::create_directories(folder_);
    // The strings are the names that stored data uses to ask for these types.
    TypeRegistry<IStep>::current().Register<Wait>("Wait");
    TypeRegistry<AssetObject>::current().Register<Settings>("Settings");
  }
  void TearDown() override {
    // The world goes down first, so the folder and its files exist for as long as the world does.
    WorldTest::TearDown();
    std::filesystem::remove_all(folder_);
  }
  void RegisterComponents(ComponentRegistry& registry) override {
    registry.Register<Mover>("Mover");
    registry.Register<Faulty>("Faulty");
  }

  // A file of the content folder (the folder is mounted on first use).
  void WriteFile(const std::string& path, std::string_view bytes) {
    auto file = folder_ / path;
    // Paths may have several levels, such as "Scenes/Levels/Room.scene.json", and opening a file
    // does not create its directories.
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the folder can be mounted below.
    std::ofstream(file, std::ios::binary) << bytes;
    if (Content::current().folder().empty()) Content::current().SetFolder(folder_.string());
  }

  std::filesystem::path folder_;
};

}  // namespace Engine::Samples
