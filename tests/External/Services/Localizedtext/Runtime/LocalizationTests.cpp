/*
 * Checks the CSV parser, the language manager's key table, and the labels, strings and sprites
 * that draw their content from it. A test puts its files under Resources/Language first and then
 * creates the manager, because a file added later is seen only after a reload. A label starts with
 * its key as its text, which LocalizedText replaces with the translation. ChangeLanguage passes a
 * new language on to the components that exist, while Step supplies the frame on which a postponed
 * translation is tried again.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Localizedtext/Runtime/CSVReader.hpp"
#include "External/Services/Localizedtext/Runtime/LanguageManager.hpp"
#include "External/Services/Localizedtext/Runtime/LocalizedSprite.hpp"
#include "External/Services/Localizedtext/Runtime/LocalizedString.hpp"
#include "External/Services/Localizedtext/Runtime/LocalizedText.hpp"
#include "External/Services/Localizedtext/Runtime/RegisterLocalization.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Text3D.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "engine/ui/Text.hpp"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// "bye" has an empty French cell and no German one, so both ways of lacking a translation are
// covered. The last entry has no key and must not keep the others from loading.
constexpr const char* kJson = R"({"Languages": [
  {"Key": "hello", "English": "Hello", "French": "Bonjour", "German": "Hallo", "Arabic": "Marhaba"},
  {"Key": "bye", "English": "Bye", "French": ""},
  {"English": "no key"}
]})";

class LocalizationTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override { RegisterLocalizationComponents(registry); }
  static void File(const std::string& name, const std::string& text) {
    Engine::Content::current().AddFile("Resources/Language/" + name, text);
  }
  // The device language is set before the component is added: tests read translations right after
  // this call without stepping a frame, so the manager has to find the language already in place.
  LanguageManager* Manager(LanguageId device = LanguageId::French) {
    Engine::Application::set_systemLanguage(device);
    return Engine::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
  }
  // The key goes in as the label's text. Add LocalizedText only after this call, since it takes
  // the key from there and then overwrites it.
  template <class Label>
  static Label* MakeLabel(const std::string& key, Engine::GameObject* parent = nullptr) {
    auto* go = Engine::GameObject::Create("Label", parent ? parent->transform() : nullptr);
    // A Text3D gets by with the plain transform, while the UI labels get a RectTransform before
    // the label itself is added.
    if constexpr (!std::is_same_v<Label, Engine::Text3D>) go->AddComponent<Engine::RectTransform>();
    auto* label = go->AddComponent<Label>();
    label->set_text(key);
    return label;
  }
  static Engine::Sprite* MakeSprite() { return Engine::Sprite::Create(Engine::Texture2D::New(8, 8), Engine::Rect(0, 0, 8, 4), {0.5f, 0.5f}, 1); }
};

// Doubled quotes in a quoted cell become one, and a line break inside quotes stays in the cell. A
// lone line end gives one row with one empty cell, but empty text gives no rows. A comma at the
// very end of the text adds no cell, so "a,b," has two, and the last row needs no line end.
TEST(CSVReaderTest, ReadsQuotesSeparatorsAndLineEnds) {
  struct Case {
    std::string text;
    Rows rows;
  };
  for (const Case& c : std::vector<Case>{
           {"a,b\n", {{"a", "b"}}},
           {"\"x,y\",z\n", {{"x,y", "z"}}},
           {"\"say \"\"hi\"\"\",2\n", {{"say \"hi\"", "2"}}},
           {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
           {"a,\"multi\nline\"\n", {{"a", "multi\nline"}}},
           {"\n", {{""}}},
           {"a,b,", {{"a", "b"}}},
           {"a,\"b\"", {{"a", "b"}}},
           {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
           {"", {}},
       })
    EXPECT_EQ(CSVReader::ParseFromString(c.text), c.rows) << c.text;
}

TEST_F(LocalizationTest, LookupsFallBackToEnglishThenToTheMarkerAndArabicIsNeverStored) {
  File("main.json", kJson);
  LanguageManager* manager = Manager(LanguageId::French);
  LanguageId from = LanguageId::Unknown;
  EXPECT_EQ(manager->GetTextValue("hello", from), "Bonjour");
  EXPECT_EQ(from, LanguageId::French);
  EXPECT_EQ(manager->GetTextValue("bye", from), "Bye") << "an empty cell falls back";
  EXPECT_EQ(from, LanguageId::English);
  EXPECT_EQ(manager->GetTextValue("none", from), "???none");
  EXPECT_EQ(from, LanguageId::English);
  // The file does hold "Marhaba" for this key, yet the lookup gives the English text, because
  // Arabic cells are dropped on loading.
  manager->ChangeLanguage(LanguageId::Arabic, false);
  EXPECT_EQ(manager->GetTextValue("hello", from), "Hello");

  LanguageManager::Keys keys;
  EXPECT_FALSE(LanguageManager::Load_JsonFile("not json", false, keys));
  EXPECT_FALSE(LanguageManager::Load_JsonFile("{\"Other\": []}", false, keys));
  // With the flag set to true the text is URL-decoded before it is parsed: %C3%BC and %C3%9F turn
  // into the UTF-8 bytes of the two German letters. The table key is the language name, an
  // underscore and the entry's key.
  EXPECT_TRUE(LanguageManager::Load_JsonFile("%7B%22Languages%22%3A%5B%7B%22Key%22%3A%22k%22%2C%22German%22%3A%22Gr%C3%BC%C3%9Fe%22%7D%5D%7D",
                                             true, keys));
  // The literal is split before the final e because a hex escape takes in every hex digit that
  // follows; unsplit, the e would become part of the last escape.
  EXPECT_EQ(keys.at("German_k"), "Gr\xC3\xBC\xC3\x9F" "e");
}

TEST_F(LocalizationTest, CsvFilesAddAnyLanguageAndBadFilesAreLoggedWithoutLosingTheRest) {
  File("a.json", kJson);
  // Mixes a bare line feed, a carriage return pair and a last row without a line end in one file.
  // The quoted cell holds a separator and doubled quotes.
  File("b.csv", "key,Japanese\nhello,Konnichiwa\r\nquote,\"a, \"\"b\"\"\"");
  File("c.txt", "garbage");
  File("d.csv", "key,Arabic\nhello,Salaam\n");
  ExpectConsoleError("Could not load a language file: c ");
  LanguageManager* manager = Manager(LanguageId::Japanese);
  LanguageId from = LanguageId::Unknown;
  EXPECT_EQ(manager->GetTextValue("hello", from), "Konnichiwa");
  EXPECT_EQ(manager->GetTextValue("quote", from), "a, \"b\"");
  // Japanese comes from b.csv and this English fallback from a.json, so the files are merged into
  // one table.
  EXPECT_EQ(manager->GetTextValue("bye", from), "Bye");

  LanguageManager::Keys keys;
  // The blank line parses to a row with a single empty cell, which stops the load with false.
  // "one" is stored by then and "two" is never reached.
  EXPECT_FALSE(LanguageManager::Load_CsvFile("key,German\none,Eins\n\ntwo,Zwei\n", keys));
  EXPECT_EQ(keys.size(), 1u) << "what came before the empty line stays";
  EXPECT_FALSE(LanguageManager::Load_CsvFile("", keys));
}

TEST_F(LocalizationTest, ChangingTheLanguageRetranslatesInactiveObjectsWithoutReloading) {
  File("main.json", kJson);
  LanguageManager* manager = Manager(LanguageId::French);
  Engine::GameObject* hidden = Engine::GameObject::Create("Hidden");
  auto* text = MakeLabel<Engine::Text>("hello", hidden);
  text->gameObject()->AddComponent<LocalizedText>();
  auto* text3D = MakeLabel<Engine::Text3D>("bye");
  text3D->gameObject()->AddComponent<LocalizedText>();
  EXPECT_EQ(text->text(), "Bonjour");
  EXPECT_EQ(text3D->text(), "Bye");
  hidden->SetActive(false);

  // The manager has already read its files, so this German "bye" stays unknown until a change with
  // true as the second argument reloads them.
  Engine::Content::current().AddFile("Resources/Language/late.csv", "key,German\nbye,Tschuess\n");
  manager->ChangeLanguage(LanguageId::German, false);
  EXPECT_EQ(text->text(), "Hallo");
  EXPECT_EQ(text3D->text(), "Bye") << "not read again";
  // The language was German already, but the lookup for "bye" reported English before the reload
  // and reports German now. That difference is what gets the label rewritten.
  manager->ChangeLanguage(LanguageId::German, true);
  EXPECT_EQ(text3D->text(), "Tschuess");
  text3D->set_text("changed");
  manager->ChangeLanguage(LanguageId::German, false);
  EXPECT_EQ(text3D->text(), "changed") << "rewritten only when the language it reports changes";
}

TEST_F(LocalizationTest, ARichTextLabelWinsAndTheKeyCanChange) {
  File("main.json", kJson);
  Manager(LanguageId::German);
  auto* rich = MakeLabel<Engine::RichTextLabel>("hello");
  auto* plain = rich->gameObject()->AddComponent<Engine::Text>();
  plain->set_text("bye");
  // Added last, when both labels are on the object, so that it has to choose between them.
  auto* localized = rich->gameObject()->AddComponent<LocalizedText>();
  EXPECT_EQ(rich->text(), "Hallo");
  EXPECT_EQ(plain->text(), "bye");
  localized->ReTranslateWithKey(LocalizedString("bye"));
  // German has no "bye", so the new key shows its English text.
  EXPECT_EQ(rich->text(), "Bye");
  EXPECT_EQ(localized->textKey(), "bye");
}

TEST_F(LocalizationTest, ATextBeforeTheManagerTriesOnceMoreOnTheNextFrame) {
  File("main.json", kJson);
  auto* early = MakeLabel<Engine::Text>("hello");
  early->gameObject()->AddComponent<LocalizedText>();
  EXPECT_EQ(early->text(), "hello");
  // The manager has to exist before the next Step, as that frame brings the one further try.
  Manager(LanguageId::French);
  Step();
  EXPECT_EQ(early->text(), "Bonjour");
  Engine::Object::Destroy(early->gameObject());
  Step();
}

TEST_F(LocalizationTest, ALocalizedStringRetriesOnceAndLogsWhenThereIsStillNoManager) {
  File("main.json", kJson);
  auto* label = MakeLabel<Engine::RichTextLabel>("");
  LocalizedString greeting("hello");
  greeting.Apply(label, "!");
  // Without a manager the key itself is shown at once, with the suffix, and the translation is put
  // off to the next frame.
  EXPECT_EQ(label->text(), "hello!");
  ExpectConsoleError("Translation for key `hello` couldn't be set");
  Step();
  EXPECT_EQ(label->text(), "hello!");

  greeting.Apply(label, "?");
  // Created between Apply and Step, so this time the postponed try finds a manager and logs no
  // error.
  Manager(LanguageId::French);
  Step();
  EXPECT_EQ(label->text(), "Bonjour?");
  greeting.Apply(label, ".");
  EXPECT_EQ(label->text(), "Bonjour.");
  Engine::Object::Destroy(label->gameObject());
  Step();

  EXPECT_EQ(LocalizedString("a"), LocalizedString("a"));
  // Xor undoes itself, so this states that the hash code is the string's own hash xored with 6749.
  EXPECT_EQ(LocalizedString("").GetHashCode() ^ 6749, Support::DefaultHash<std::string>::Hash(""));
  EXPECT_TRUE(LocalizedString("hello").Validate().ToVector().empty());
  auto findings = LocalizedString("missing").Validate().ToVector();
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings.front()->AsString(), "Translation for key `missing` not found");
  EXPECT_EQ(findings.front()->category(), ErrorCategory::Critical_TranslationKeyNotFound);
}

TEST_F(LocalizationTest, SpritesFollowTheLanguageAndComeByMessage) {
  Manager(LanguageId::German);
  Engine::Sprite* english = MakeSprite();
  Engine::Sprite* german = MakeSprite();
  auto* view = Engine::GameObject::Create("Sign")->AddComponent<Engine::SpriteRenderer>();
  // The renderer starts with a sprite so that the clearing by an empty list can be seen.
  view->set_sprite(german);
  view->gameObject()->AddComponent("LocalizedSprite");
  Step();
  EXPECT_EQ(view->sprite(), nullptr) << "an empty list clears the sprite";
  // A message carries one argument, so language and sprite travel as a pair. The sprite is wrapped
  // in a Handle to give the pair the exact type sent here, not one with a raw pointer.
  view->gameObject()->SendMessage("AddLanguage", std::make_pair(LanguageId::English, Engine::Handle<Engine::Sprite>(english)));
  view->gameObject()->SendMessage("AddLanguage", std::make_pair(LanguageId::German, Engine::Handle<Engine::Sprite>(german)));
  view->gameObject()->SendMessage("ReTranslate");
  EXPECT_EQ(view->sprite(), german);
  LanguageManager::Instance()->ChangeLanguage(LanguageId::Spanish, false);
  EXPECT_EQ(view->sprite(), english) << "no Spanish entry: the first one";

  auto* rect = Engine::GameObject::Create("Picture")->AddComponent<Engine::RectTransform>();
  auto* image = rect->gameObject()->AddComponent<Engine::Image>();
  // The language is still Spanish from the change above, so this entry matches it.
  rect->gameObject()->AddComponent<LocalizedSprite>()->AddLanguage(LanguageId::Spanish, german);
  Step();
  EXPECT_EQ(image->sprite(), german);
  // 8 pixels at 1 pixel per unit make 8 units, and the expected width is 100 times that.
  EXPECT_EQ(rect->sizeDelta().x, 800.0f) << "native size: 8 pixels at 1 pixel per unit";
}

TEST_F(LocalizationTest, TheConsoleGetsOneButtonPerSupportedLanguage) {
  File("main.json", kJson);
  LanguageManager* manager = Manager(LanguageId::French);
  std::vector<std::string> titles;
  for (const auto* button : ports().debugPanel->buttons())
    if (button->category == "Change Language") titles.push_back(button->title);
  ASSERT_EQ(titles.size(), 14u);
  EXPECT_EQ(titles.front(), "English");
  EXPECT_EQ(titles.back(), "Indonesian");
  EXPECT_TRUE(ports().debugPanel->PressButton("German"));
  EXPECT_EQ(manager->GetLanguage(), LanguageId::German);
  // Without arguments the manager picks the next language itself: from German it goes to English,
  // and from English to Arabic.
  manager->ChangeLanguage();
  EXPECT_EQ(manager->GetLanguage(), LanguageId::English);
  manager->ChangeLanguage();
  EXPECT_EQ(manager->GetLanguage(), LanguageId::Arabic);
}

}  // namespace
