/*
 * Checks loading of assets by path, from a folder on disk, from files added in memory and from
 * objects handed over in code. One path gives one shared asset until it is destroyed, and a path
 * that is missing or of another type gives null. Templates are object trees kept asleep outside
 * the loaded scenes, so the tests read the lifecycle log to prove that only their copies wake.
 * Assets belong to the world and end with it.
 */
#include "engine/scenes/Resources.hpp"

#include <gtest/gtest.h>

#include "engine/audio/RegisterAudio.hpp"
#include "engine/core/World.hpp"
#include "engine/scenes/AssetKinds.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/ManifestAsset.hpp"
#include "engine/scenes/SceneWriter.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "tests/engine/scenes/SceneSamples.hpp"

namespace Engine::Samples {
namespace {

using Testing::LifecycleRecorder;
// Audio only, so that the other manifests stay opaque until a test registers a kind.
class ResourcesTest : public ContentTest {
 protected:
  void RegisterEngineModules(World& world) override { RegisterAudio(world.registry()); }
};

// Gate's mover refers to its child Bar and to a text asset.
constexpr std::string_view kGate = R"({"format": 1, "objects": [
  {"id": 1, "name": "Gate", "components": [
     {"id": 2, "type": "Mover", "fields": {"partner": {"ref": 3}, "note": {"asset": "Notes/Hello"}}}],
   "children": [{"id": 3, "name": "Bar", "components": [{"id": 4, "type": "Mover"}]}]}]})";

// Keeps the order of the list, so callers can check sorting as well as content.
std::vector<std::string> Texts(const std::vector<TextAsset*>& assets) {
  std::vector<std::string> texts;
  for (const TextAsset* asset : assets) texts.emplace_back(asset->text());
  return texts;
}

TEST_F(ResourcesTest, OnePathGivesOneAssetAndAMissingOneGivesNull) {
  // The file starts with a three-byte UTF-8 byte order mark. text() leaves it out, while bytes()
  // keeps it: 3 + 18 = 21.
  WriteFile("Resources/Language/en.json", "\xEF\xBB\xBF{\"hello\": \"Hello\"}");
  auto* text = Resources::Load<TextAsset>("Language/en");
  ASSERT_NE(nullptr, text);
  EXPECT_EQ(text, Resources::Load<TextAsset>("Language/en"));
  EXPECT_EQ(text, Resources::Load<Object>("Language/en"));
  EXPECT_EQ("en", text->name());
  EXPECT_EQ("{\"hello\": \"Hello\"}", text->text());
  EXPECT_EQ(21u, text->bytes().size());
  // A folder, a path that climbs out with "..", a leading slash and an empty path are all simply
  // not found. None of them logs anything, as the last check of this test shows.
  for (const char* missing : {"Language/fr", "Language", "../Resources/Language/en", "/Language/en", ""})
    EXPECT_EQ(nullptr, Resources::Load<TextAsset>(missing)) << missing;
  // The asset exists but is of another type, which also gives null without a message.
  EXPECT_EQ(nullptr, Resources::Load<GameObject>("Language/en"));
  EXPECT_TRUE(console().entries().empty());
}

TEST_F(ResourcesTest, TheProviderWinsOverTheFolder) {
  WriteFile("Resources/Texts/a.txt", "folder a");
  WriteFile("Resources/Texts/b.txt", "folder b");
  Content::current().AddFile("Resources/Texts/a.txt", "memory a");
  auto settings = std::make_shared<Settings>();
  // Takes over the path from b.txt in the folder, for every type: asking for a TextAsset there
  // gives null and does not fall back to the file. LoadAll therefore lists only the text from
  // memory.
  Resources::provider().AddAsset("Texts/b", settings);
  EXPECT_EQ("memory a", Resources::Load<TextAsset>("Texts/a")->text());
  EXPECT_EQ(settings.get(), Resources::Load<Settings>("Texts/b"));
  EXPECT_EQ(nullptr, Resources::Load<TextAsset>("Texts/b"));
  EXPECT_EQ(std::vector<std::string>{"memory a"}, Texts(Resources::LoadAll<TextAsset>("Texts")));
}

TEST_F(ResourcesTest, LoadAllListsTheKindBelowAFolderSortedByPath) {
  WriteFile("Resources/Lines/b.txt", "b");
  WriteFile("Resources/Lines/Sub/a.txt", "sub a");
  Content::current().AddFile("Resources/Lines/a.csv", "a");
  WriteFile("Resources/Lines/c.sprite.json", "{}");
  WriteFile("Resources/Lines/c.png", "not an asset");
  // Shares the first letters of "Lines" but lies in another folder, so it must not be listed
  // below.
  WriteFile("Resources/LinesElsewhere/d.txt", "d");
  // The order is by path and case-sensitive: "Sub/a" comes before "a" because capitals sort before
  // small letters.
  EXPECT_EQ((std::vector<std::string>{"sub a", "a", "b"}), Texts(Resources::LoadAll<TextAsset>("Lines")));
  EXPECT_EQ(1u, Resources::LoadAll<ManifestAsset>("Lines").size());
  // Counts the four text files and the manifest. The picture c.png is not an asset of its own.
  EXPECT_EQ(5u, Resources::LoadAll<Object>("").size());
}

TEST_F(ResourcesTest, ManifestsAreOpaqueAssetsUntilAModuleTakesTheirKind) {
  WriteFile("Resources/Sprites/Hat.sprite.json", R"({"rect": {"width": 32, "height": 32}, "pixelsPerUnit": 100})");
  WriteFile("Resources/Sprites/Hat.png", "picture bytes");
  WriteFile("Resources/Animations/Wave.anim.json", R"({"length": 0.5})");
  auto* hat = Resources::Load<ManifestAsset>("Sprites/Hat");
  ASSERT_NE(nullptr, hat);
  EXPECT_EQ("sprite", hat->kind());
  EXPECT_EQ("Hat", hat->name());
  // The data comes from Hat.png, the file with the same name beside the manifest. Wave has no such
  // file, so its data is empty.
  EXPECT_EQ("picture bytes", hat->data());
  auto* wave = Resources::Load<ManifestAsset>("Animations/Wave");
  ASSERT_NE(nullptr, wave);
  EXPECT_EQ("animation", wave->kind());
  EXPECT_EQ("", wave->data());

  // A registered loader may return several objects for one file. The one named after the file
  // answers to the plain path, the other to the path with "#" and its own name.
  AssetKinds::current().Register(".sprite.json", [](const AssetFile& file) {
    return std::vector<std::shared_ptr<Object>>{std::make_shared<TextAsset>(file.name, "taken over"),
                                                std::make_shared<TextAsset>("Brim", "sub-asset")};
  });
  // A file not loaded before, so it goes through the loader registered just above.
  WriteFile("Resources/Sprites/Cap.sprite.json", "{}");
  EXPECT_EQ("taken over", Resources::Load<TextAsset>("Sprites/Cap")->text());
  EXPECT_EQ("sub-asset", Resources::Load<TextAsset>("Sprites/Cap#Brim")->text());
  EXPECT_EQ(nullptr, Resources::Load<TextAsset>("Sprites/Cap#Crown"));
  EXPECT_EQ("Sprites/Cap#Brim", Resources::provider().PathOf(*Resources::Load<TextAsset>("Sprites/Cap#Brim")));
}

// Each broken file gives its own error. The first three load as null, but the template that refers
// to itself still loads, with only that reference left empty.
TEST_F(ResourcesTest, BrokenFilesAreErrorsAndGiveNull) {
  ExpectConsoleError("Resources/Sprites/Bad.sprite.json: a manifest is a JSON object");
  ExpectConsoleError("Resources/Config/Odd.asset.json: \"Unknown\" is not a registered asset type");
  ExpectConsoleError("Resources/Popups/Two.template.json: a template holds one root object");
  ExpectConsoleError("Resources/Popups/Loop.template.json refers to itself");
  WriteFile("Resources/Sprites/Bad.sprite.json", "[1, 2]");
  WriteFile("Resources/Config/Odd.asset.json", R"({"type": "Unknown"})");
  WriteFile("Resources/Popups/Two.template.json", R"({"format": 1, "objects": [{"name": "A"}, {"name": "B"}]})");
  WriteFile("Resources/Popups/Loop.template.json", R"({"format": 1, "objects": [{"name": "Loop",
    "components": [{"type": "Mover", "fields": {"popupTemplate": {"asset": "Popups/Loop"}}}]}]})");
  EXPECT_EQ(nullptr, Resources::Load<ManifestAsset>("Sprites/Bad"));
  EXPECT_EQ(nullptr, Resources::Load<Settings>("Config/Odd"));
  EXPECT_EQ(nullptr, Resources::Load<GameObject>("Popups/Two"));
  GameObject* loop = Resources::Load<GameObject>("Popups/Loop");
  ASSERT_NE(nullptr, loop);
  EXPECT_EQ(nullptr, loop->GetComponent<Mover>()->popupTemplate.get());
}

TEST_F(ResourcesTest, AssetObjectsLoadWithTheirFieldsAndCanBeCopied) {
  WriteFile("Resources/Config/Effects.asset.json",
            R"({"type": "Settings", "fields": {"intensity": 0.75, "names": ["glow", "fade"]}})");
  auto* settings = Resources::Load<Settings>("Config/Effects");
  ASSERT_NE(nullptr, settings);
  EXPECT_EQ("Effects", settings->name());
  EXPECT_EQ(0.75f, settings->intensity);
  EXPECT_EQ((std::vector<std::string>{"glow", "fade"}), settings->names);
  // An asset object can be copied like a game object. The copy is separate and is not stored under
  // the path, which still gives the original.
  Settings* copy = Instantiate(settings);
  ASSERT_NE(nullptr, copy);
  EXPECT_NE(settings, copy);
  EXPECT_EQ("Effects(Clone)", copy->name());
  EXPECT_EQ(settings->names, copy->names);
  EXPECT_EQ(settings, Resources::Load<Settings>("Config/Effects"));
}

TEST_F(ResourcesTest, TemplatesNeverWakeAndTheirCopiesDo) {
  WriteFile("Resources/Notes/Hello.txt", "hello");
  WriteFile("Resources/Popups/Gate.template.json", kGate);
  GameObject* gate = Resources::Load<GameObject>("Popups/Gate");
  ASSERT_NE(nullptr, gate);
  EXPECT_EQ(gate, Resources::Load<GameObject>("Popups/Gate"));
  // Asking for a component type gives the component on the template's root, not a second template.
  auto* mover = Resources::Load<Mover>("Popups/Gate");
  EXPECT_EQ(gate->GetComponent<Mover>(), mover);
  EXPECT_EQ(Resources::Load<TextAsset>("Notes/Hello"), mover->note.get());
  EXPECT_FALSE(gate->scene().isLoaded());
  EXPECT_EQ(nullptr, GameObject::Find("Gate"));
  // Not even a search that includes inactive objects finds the template.
  EXPECT_TRUE(Object::FindObjectsOfType<Mover>(true).empty());
  // Steps frames so that a late lifecycle call on the template would show up in the log.
  StepFrames(2);
  EXPECT_TRUE(LifecycleRecorder::log().empty());

  GameObject* copy = Instantiate(gate);
  // Each object finishes Awake and OnEnable before its child begins. Only the root's name gets
  // "(Clone)".
  EXPECT_EQ((std::vector<std::string>{"Gate(Clone).Awake", "Gate(Clone).OnEnable", "Bar.Awake", "Bar.OnEnable"}),
            LifecycleRecorder::LifecycleLines());
  EXPECT_TRUE(copy->scene().isLoaded());
  // A reference inside the template follows to the copy's own Bar, while the text asset, which
  // lies outside the tree, stays shared.
  EXPECT_EQ(copy->transform()->Find("Bar")->gameObject(), copy->GetComponent<Mover>()->partner.get());
  EXPECT_EQ(mover->note.get(), copy->GetComponent<Mover>()->note.get());
  Mover* second = Instantiate(mover);
  EXPECT_EQ("Gate(Clone)", second->name());
  EXPECT_NE(copy, second->gameObject());
}

TEST_F(ResourcesTest, TemplatesCanBeBuiltInCode) {
  // Building below the template parent keeps the new objects asleep; the empty log further down
  // checks this.
  Testing::SceneBuilder builder(Resources::provider().templateParent());
  builder.Object("Popup").Add<Mover>([](Mover& m) { m.speed = 3; }).Child("Button").Add<Mover>();
  GameObject* popup = builder.Build().front();
  Resources::provider().AddTemplate("Popups/Popup", popup);
  EXPECT_TRUE(LifecycleRecorder::log().empty());
  EXPECT_EQ(popup, Resources::Load<GameObject>("Popups/Popup"));
  Mover* copy = Instantiate(Resources::Load<Mover>("Popups/Popup"));
  EXPECT_EQ(3.0f, copy->speed);
  EXPECT_EQ((std::vector<std::string>{"Popup(Clone).Awake", "Popup(Clone).OnEnable", "Button.Awake",
                                      "Button.OnEnable"}),
            LifecycleRecorder::LifecycleLines());
}

TEST_F(ResourcesTest, SavedReferencesNameAssetsByPath) {
  WriteFile("Resources/Notes/Hello.txt", "hello");
  WriteFile("Resources/Popups/Gate.template.json", kGate);
  GameObject* holder = GameObject::Create<Mover>("Holder");
  auto* mover = holder->GetComponent<Mover>();
  mover->note = Resources::Load<TextAsset>("Notes/Hello");
  mover->popupTemplate = Resources::Load<GameObject>("Popups/Gate");
  // Neither an asset nor part of Holder's tree, so it has no form in the file: it is written as
  // null, with a warning.
  mover->partner = GameObject::Create("Elsewhere");

  std::string text = SceneWriter::WriteTemplate(*holder, false);
  EXPECT_NE(std::string::npos, text.find(R"("note":{"asset":"Notes/Hello"},"popupTemplate":{"asset":"Popups/Gate"})"));
  EXPECT_NE(std::string::npos, text.find(R"("partner":null)"));
  EXPECT_TRUE(console().Contains(ConsoleLevel::Warning, "Elsewhere (GameObject) lies outside the written data"));

  // Loads the written text back, to prove that the asset paths lead to the very same objects.
  Content::current().AddFile("Resources/Saved/Holder.template.json", text);
  auto* saved = Resources::Load<Mover>("Saved/Holder");
  ASSERT_NE(nullptr, saved);
  EXPECT_EQ(mover->note.get(), saved->note.get());
  EXPECT_EQ(mover->popupTemplate.get(), saved->popupTemplate.get());
}

TEST_F(ResourcesTest, LoadAsyncCompletesAtTheNextFrameBegin) {
  WriteFile("Resources/Notes/Hello.txt", "hello");
  auto request = Resources::LoadAsync<TextAsset>("Notes/Hello");
  auto missing = Resources::LoadAsync<TextAsset>("Notes/Nothing");
  int32_t completions = 0;
  request->completed.Add([&](AsyncOperation&) { ++completions; });
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(nullptr, request->asset());
  // Both requests finish in this step. The missing asset counts as done too, with a null result.
  Step();
  EXPECT_EQ(1, completions);
  EXPECT_EQ(Resources::Load<TextAsset>("Notes/Hello"), request->asset());
  EXPECT_TRUE(missing->isDone());
  EXPECT_EQ(nullptr, missing->asset());
  // Added after the request is done, so the handler runs at once and brings the count to 2.
  request->completed.Add([&](AsyncOperation&) { ++completions; });
  EXPECT_EQ(2, completions);
}

TEST_F(ResourcesTest, ADestroyedAssetLoadsAnew) {
  WriteFile("Resources/Notes/Hello.txt", "hello");
  auto* first = Resources::Load<TextAsset>("Notes/Hello");
  Handle<TextAsset> handle(first);
  // Ends the asset for its handles and frees its path, so the next load reads the file again and
  // gives a live asset.
  Object::DestroyImmediate(first);
  EXPECT_FALSE(handle.alive());
  EXPECT_EQ("hello", first->text());  // still readable in this call chain
  auto* second = Resources::Load<TextAsset>("Notes/Hello");
  ASSERT_NE(nullptr, second);
  EXPECT_TRUE(Handle<TextAsset>(second).alive());
  auto unload = Resources::UnloadUnusedAssets();
  EXPECT_TRUE(unload->isDone());
  // The unload keeps the asset under its path although the test holds it only by a raw pointer.
  EXPECT_EQ(second, Resources::Load<TextAsset>("Notes/Hello"));
}

// Uses no fixture, because the world has to end in the middle of the test. The handles are
// declared outside its scope so that they outlive it and can report that their assets are gone.
TEST(AssetLifetimeTest, AssetsEndWithTheirWorld) {
  Handle<TextAsset> text;
  Handle<GameObject> gate;
  {
    auto world = World::Create();
    // Comes after World::Create, so that the files go to the new world's content.
    Content::current().AddFile("Resources/Notes/Hello.txt", "hello");
    Content::current().AddFile("Resources/Popups/Gate.template.json", R"({"format": 1, "objects": [{"name": "G"}]})");
    text = Resources::Load<TextAsset>("Notes/Hello");
    gate = Resources::Load<GameObject>("Popups/Gate");
    ASSERT_TRUE(text.alive());
    ASSERT_TRUE(gate.alive());
  }
  EXPECT_FALSE(text.alive());
  EXPECT_FALSE(gate.alive());
}

}  // namespace
}  // namespace Engine::Samples
