/*
 * Checks that converting JSON through simdjson's element tree gives the same result as converting
 * it through an nlohmann node. ThroughNode and ThroughElement run the two routes and each fills an
 * Outcome. ExpectSameOutcomes compares these for each text in lenient and strict mode, so the node
 * route serves as the reference and most tests spell out no expected values. The sample types
 * below choose which listing style, recursion or stored type a text exercises. The last test
 * instead starts new parses while an element is still being read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/JsonUtility.hpp"
#include "engine/json/FastParse.hpp"
#include "engine/json/Json.hpp"
#include "tests/engine/data/StoredSamples.hpp"

namespace Engine::Samples {
namespace {

// Reaches the polymorphic actions only through ByRef, once inside a list and once as a single
// pointer, so both places where a $type can stand are covered.
struct Actions {
  std::vector<std::shared_ptr<IGameAction>> actions;
  std::shared_ptr<IGameAction> last;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v.ByRef("actions", self.actions);
    v.ByRef("last", self.last);
  }
};

// A listing that reaches its fields every way a listing can: by value, by Field, by ByRef, and
// through a helper that takes the plain FieldVisitor.
struct Listed {
  Inner first;
  std::optional<Inner> maybe;
  std::vector<Inner> more;
  std::vector<std::string> words;
  Case side = Case::Left;
  std::shared_ptr<IGameAction> action;
  double weight = 0;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("first", self.first);
    v.Field("maybe", self.maybe);
    ListMore(self, v);
    v("words", self.words);
    v.ByRef("side", self.side);
    v.ByRef("action", self.action);
    v("weight", self.weight);
  }
  // The parameters are a non-const Listed& and a plain FieldVisitor&, not the template's Self and
  // V. VisitFields therefore compiles only for a mutable object and a visitor that converts to
  // FieldVisitor&, and the call leaves the concrete visitor type behind.
  static void ListMore(Listed& self, FieldVisitor& v) { v("more", self.more); }
};
// Puts a listed type inside another one, with members after it, so that a fault or an odd member
// in the inner object can be followed by more reading in the outer one.
struct Outer {
  Listed listed;
  Inner inner;
  int32_t count = 0;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("listed", self.listed);
    v("inner", self.inner);
    v("count", self.count);
  }
};

// Holds itself, so the depth of the data alone decides how deep the conversion goes.
struct Tree {
  std::vector<Tree> children;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("children", self.children);
  }
};

// What a conversion gave: the parse failure, the conversion's fault, or the fields written back.
template <class T>
struct Outcome {
  std::optional<Json::ParseFailure> failure;
  std::optional<std::string> fault;
  std::string fields;
  bool tree = false;  // the element was simdjson's

  void Convert(const T& value) { fields = JsonUtility::ToJson(value); }
  // Leaves out tree, since the two routes differ there by design. Comparing has_value() first
  // means that other.failure is dereferenced only when both sides hold a failure.
  bool operator==(const Outcome& other) const {
    bool sameFailure = failure.has_value() == other.failure.has_value() &&
                       (!failure || (failure->message == other.failure->message &&
                                     failure->position == other.failure->position));
    return sameFailure && fault == other.fault && fields == other.fields;
  }
};

// The reference route. A parse failure returns before any conversion, so fault and fields stay
// empty. A conversion that throws leaves fields empty too, because Convert runs only once ToObject
// has returned.
template <class T>
Outcome<T> ThroughNode(const std::string& text, Json::ReadMode mode) {
  Outcome<T> outcome;
  nlohmann::json node;
  outcome.failure = Json::FastParseInto(text, node);
  if (outcome.failure) return outcome;
  try {
    outcome.Convert(Json::ToObject<T>(node, mode));
  } catch (const Json::JsonError& error) {
    outcome.fault = error.what();
  }
  return outcome;
}

// The route under test. The conversion happens inside the callback, while the element is at hand,
// and what outlives the callback is kept in outcome.
template <class T>
Outcome<T> ThroughElement(const std::string& text, Json::ReadMode mode) {
  Outcome<T> outcome;
  outcome.failure = Json::ParseElement(text, [&](const Json::Element& element) {
    // Recorded before the conversion, so that the flag is also right when ToObject throws.
    outcome.tree = element.tree() != nullptr;
    // Caught inside the callback, so a conversion fault ends up in fault and does not unwind
    // through ParseElement. That keeps it apart from a parse failure, which is the return value.
    try {
      outcome.Convert(Json::ToObject<T>(element, mode));
    } catch (const Json::JsonError& error) {
      outcome.fault = error.what();
    }
  });
  return outcome;
}

// Each level adds an object and an array around an innermost empty object, so the text nests 2 *
// levels + 1 containers. Nested(2) gives {"children":[{"children":[{}]}]}, which is 5 deep.
std::string Nested(int32_t levels) {
  std::string text;
  for (int32_t i = 0; i < levels; ++i) text += R"({"children":[)";
  text += "{}";
  for (int32_t i = 0; i < levels; ++i) text += "]}";
  return text;
}

class ElementReadTest : public DataTest {
 protected:
  // Both conversions of every text, in both modes, give the same; returns how many read simdjson's tree.
  template <class T>
  int32_t ExpectSameOutcomes(const std::vector<std::string>& texts) {
    int32_t trees = 0;
    for (const std::string& text : texts) {
      for (Json::ReadMode mode : {Json::ReadMode::Lenient, Json::ReadMode::Strict}) {
        Outcome<T> node = ThroughNode<T>(text, mode);
        Outcome<T> element = ThroughElement<T>(text, mode);
        EXPECT_TRUE(node == element) << text.substr(0, 120) << "\n node: " << node.fault.value_or(node.fields)
                                     << "\n element: " << element.fault.value_or(element.fields);
        // Counts in strict mode only, so a text adds at most 1 though it is converted in both
        // modes. The result can then be compared with the number of texts.
        trees += element.tree && mode == Json::ReadMode::Strict;
      }
    }
    EXPECT_EQ(warnings(), 0);
    return trees;
  }
};

TEST_F(ElementReadTest, EveryKindOfValueConvertsAsFromTheNode) {
  // The numbers sit on edges: 9007199254740993 is 2^53 + 1, which a double cannot hold, 2147483648
  // is one past the largest int32_t and 9223372036854775808 one past the largest int64_t. The text
  // with a NUL byte passes its length of 14, because a string built from the bare literal would
  // end at the NUL.
  const std::vector<std::string> texts{
      R"({"flag":true,"small":-5,"big":9007199254740993,"positive":4000000000,"ratio":0.5,"precise":1e-300,)"
      R"("text":"caf\u00e9 \"q\" \u0000 end","side":"Both","mode":2,"position":{"x":1,"y":2,"z":3},)"
      R"("rotation":{"x":0,"y":0,"z":0,"w":1},"numbers":[1,-2,3],"maybe":2.5,"inner":{"count":3,"label":"l"},)"
      R"("inners":[{"count":1},{},{"label":"x"}],"owned":{"count":9}})",
      R"({})", R"({"maybe":null,"owned":null,"numbers":[]})", R"({"ratio":"NaN","precise":"-Infinity","maybe":"Infinity"})",
      R"({"side":1,"mode":0,"big":-9223372036854775808,"positive":0})",
      // Wrong kinds and values out of range.
      R"({"flag":1})", R"({"small":"7"})", R"({"small":2147483648})", R"({"small":1.0})", R"({"positive":-1})",
      R"({"big":9223372036854775807})", R"({"big":9223372036854775808})", R"({"big":18446744073709551615})",
      R"({"ratio":1e39})", R"({"ratio":"nan"})", R"({"text":3})", R"({"text":null})", R"({"side":"Nope"})",
      R"({"side":7})", R"({"side":1.5})", R"({"numbers":{}})", R"({"numbers":[1,"2",3]})", R"({"inner":[]})",
      R"({"inners":[{"count":"x"}]})", R"({"maybe":"x"})", R"({"owned":5})", R"({"position":{"x":"1"}})",
      // Missing, extra and repeated members (the strict fault names the least extra name).
      R"({"zeta":1,"alpha":{"deep":[1]},"flag":true})", R"({"inner":{"count":1,"more":2,"also":3}})",
      R"({"small":1,"small":2})", R"({"inner":{"count":1},"inner":{"label":"second"}})",
      R"({"small":1,"text":"a","small":"wrong"})", R"({"small":"wrong","small":3})",
      // Integers beyond 64 bits go to Parse's document; bad texts give Parse's failure.
      R"({"big":123456789012345678901234567890})", R"({"ratio":123456789012345678901234567890})",
      "{\"text\":\"\xff\"}", "{\"text\":\"\xc3\x28\"}", R"({"small":1e400})", R"({"small":})", R"({"small":1,)",
      std::string("{\"text\":\"a\0b\"}", 14), "[1,2]", "7"};
  int32_t trees = ExpectSameOutcomes<Everything>(texts);
  // Equal outcomes alone would also hold if the element route fell back to a node each time, so
  // the test asks that the tree was really used. The allowance of 10 is the size of the last group
  // of texts, which holds the oversized integers, the bad texts and the two roots that are not
  // objects.
  EXPECT_GE(trees, static_cast<int32_t>(texts.size()) - 10);
  EXPECT_TRUE(ThroughElement<Everything>(texts[0], Json::ReadMode::Strict).tree);
  EXPECT_FALSE(ThroughElement<Everything>(R"({"big":123456789012345678901234567890})", Json::ReadMode::Strict).tree);
}

// Listed types read from the tree field by field (TreeFieldVisitor); whatever ends that attempt must
// leave the walk's own fault, and a failed element must not change how the next one converts.
TEST_F(ElementReadTest, ListedFieldsConvertAsFromTheNode) {
  // Used as the first text and again as the last, so a full conversion is compared both before and
  // after all the failing ones.
  const std::string good =
      R"({"listed":{"first":{"count":1,"label":"a"},"maybe":{"count":2},"more":[{"count":3},{"label":"m"}],)"
      R"("words":["x","y"],"side":"Right","action":{"$type":"OpenPage","page":"p"},"weight":2},)"
      R"("inner":{"count":4,"label":"b"},"count":5})";
  // The returned tree count is not checked here, only equality. The two long objects place count
  // after 17 and after 16 members that no field takes, once with a fitting value and once with a
  // wrong one.
  ExpectSameOutcomes<Outer>({
      good, R"({})", R"({"listed":{}})", R"({"count":1,"listed":{"weight":1,"first":{"label":"q","count":9}}})",
      // Values that do not fit, at each level and through each route.
      R"({"count":"5"})", R"({"inner":{"count":1.5}})", R"({"listed":{"first":{"label":3}}})",
      R"({"listed":{"maybe":{"count":"x"}}})", R"({"listed":{"more":[{"count":[]}]}})",
      R"({"listed":{"words":["x",1]}})", R"({"listed":{"side":"Nope"}})", R"({"listed":{"action":{"page":1}}})",
      R"({"listed":{"weight":"heavy"}})", R"({"listed":[]})", R"({"inner":5})", R"({"listed":{"first":null}})",
      // Members no field takes (strict faults), repeated names at each level.
      R"({"listed":{"first":{"count":1,"extra":2}}})", R"({"listed":{"extra":[1],"weight":1}})",
      R"({"inner":{"count":1},"zeta":0})", R"({"count":1,"count":2})", R"({"inner":{"count":1,"count":"x"}})",
      R"({"listed":{"first":{"count":1},"first":{"label":"later"}}})", R"({"inner":{"count":"x","count":3}})",
      R"({"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9,"j":10,"k":11,"l":12,"m":13,"n":14,"o":15,)"
      R"("p":16,"q":17,"count":18})",
      R"({"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9,"j":10,"k":11,"l":12,"m":13,"n":14,"o":15,)"
      R"("p":16,"count":"x"})",
      good,
  });
}

TEST_F(ElementReadTest, StoredTypesByNameConvertAsFromTheNode) {
  // Besides fitting actions, the texts give a $type that is missing, unknown, not a string or
  // repeated, and a null inside a nested list of actions.
  ExpectSameOutcomes<Actions>({
      R"({"actions":[{"$type":"OpenPage","page":"shop","delay":2},{"$type":"PlaySound","volume":0.5,)"
      R"("then":[{"$type":"OpenPage"},null]}],"last":{"$type":"PlaySound"}})",
      R"({"actions":[{"page":"no type"}]})", R"({"actions":[{"$type":"Unknown"}]})", R"({"actions":[{"$type":3}]})",
      R"({"last":{"$type":"OpenPage","page":"p","extra":1}})", R"({"last":[]})", R"({"last":null})",
      R"({"last":{"$type":"OpenPage","$type":"PlaySound","volume":2}})",
  });
}

TEST_F(ElementReadTest, DeepNestingConvertsOrFailsAsFromTheNode) {
  // Nested(255) is 2 * 255 + 1 = 511 containers deep and still reads the tree, while Nested(256)
  // is 513 deep and passes the limit of 512. That leaves the first three texts to be counted, and
  // the last two must fail alike on both routes.
  EXPECT_EQ(ExpectSameOutcomes<Tree>({Nested(1), Nested(100), Nested(255), Nested(256), Nested(300)}), 3);
}

// A converter that parses a text of its own still reads its element whole.
TEST_F(ElementReadTest, AConverterMayParseAgain) {
  Inner outer;
  auto failure = Json::ParseElement(R"({"count":1,"label":"outer"})", [&](const Json::Element& element) {
    auto inner = Json::ParseElement(R"({"count":2,"label":"inner","more":[1,2,3]})", [](const Json::Element& nested) {
      EXPECT_EQ(Json::ToObject<Inner>(nested).label, "inner");
    });
    EXPECT_FALSE(inner.has_value());
    EXPECT_EQ(Json::FastParse(R"({"count":3})").document().at("count"), 3);
    // Converted only after the two other parses have finished. If they reused the storage behind
    // the outer element, its count and label would come out wrong here.
    outer = Json::ToObject<Inner>(element);
  });
  EXPECT_FALSE(failure.has_value());
  EXPECT_EQ(outer, (Inner{1, "outer"}));
}

}  // namespace
}  // namespace Engine::Samples
