/*
 * Checks the transform, component and field helpers of Misc on small object trees that each test
 * builds with Make. Markers carry an id, so the order in which a runner visits them can be read as
 * a list of numbers. Collect supplies the callback that appends those ids to `visited`, which a
 * test must clear between walks it wants to look at separately. RunChilds fills a list shared by
 * all calls for the same component kind, so nested and aborted walks have tests of their own.
 */
#include "External/Services/Utils/Runtime/Misc.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"

namespace {

using Engine::GameObject;
using Engine::Transform;

struct Marker : Engine::Behaviour {
  static constexpr std::string_view typeName = "Marker";
  int32_t id = 0;
};
struct SubMarker final : Marker {
  static constexpr std::string_view typeName = "SubMarker";
};
// Has no data: its presence on an object is what cuts a branch off in the tree-exception tests.
struct Scope final : Engine::Behaviour {
  static constexpr std::string_view typeName = "Scope";
};

// Fields of several declared types, in declaration order.
struct Settings final : Engine::Behaviour {
  static constexpr std::string_view typeName = "Settings";
  int32_t m_First = 1;
  float m_Speed = 2.5f;
  int32_t m_Second = 3;
  Engine::Handle<Marker> m_Marker;
  Engine::Handle<SubMarker> m_SubMarker;
  // Not assigned in the test, to show how a runner treats an empty handle.
  Engine::Handle<Marker> m_Empty;
  // The class-field test expects the fields in the order of these calls, so m_First has to come
  // before m_Second.
  void VisitFields(Engine::FieldVisitor& v) override {
    v.Field("m_First", m_First);
    v.Field("m_Speed", m_Speed);
    v.Field("m_Second", m_Second);
    v.Field("m_Marker", m_Marker);
    v.Field("m_SubMarker", m_SubMarker);
    v.Field("m_Empty", m_Empty);
  }
};

// Without a parent the object becomes a root. In a nested call such as Make("A", Make("B", root))
// the inner object is made first and is the parent.
GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
  return GameObject::Create(name, parent ? parent->transform() : nullptr);
}

Marker* AddMarker(GameObject* object, int32_t id) {
  auto* marker = object->AddComponent<Marker>();
  marker->id = id;
  return marker;
}

std::vector<std::string> Names(const std::vector<Transform*>& transforms) {
  std::vector<std::string> names;
  for (Transform* t : transforms) names.push_back(t->name());
  return names;
}

class MiscTest : public Engine::Testing::WorldTest {
 protected:
  // Collects the ids of the markers a runner visits.
  Misc::RunnerOf<Marker> Collect() {
    return [this](Marker& m) { visited.push_back(m.id); };
  }
  std::vector<int32_t> visited;
};

TEST_F(MiscTest, GetChildTransformsListsDirectChildrenAndIsNoneForMissing) {
  GameObject* root = Make("Root");
  // A is a grandchild below B, so it must be missing from the root's list.
  Make("A", Make("B", root));
  Make("C", root);
  EXPECT_EQ(Names(*Misc::GetChildTransforms(root->transform())), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(Names(*Misc::GetChildTransforms(Engine::Handle<GameObject>(root))), (std::vector<std::string>{"B", "C"}));
  // A leaf gives an empty list, whereas a destroyed object gives no list at all, so callers have
  // to tell the two apart.
  EXPECT_TRUE(Misc::GetChildTransforms(Make("Leaf")->transform())->empty());

  Engine::Object::DestroyImmediate(root);
  EXPECT_FALSE(Misc::GetChildTransforms(Engine::Handle<Transform>(root->transform())).has_value());
  EXPECT_FALSE(Misc::GetChildTransforms(Engine::Handle<GameObject>(root)).has_value());
}

TEST_F(MiscTest, FindDeepChildPrefersTheShallowestMatch) {
  GameObject* root = Make("Root");
  GameObject* first = Make("First", root);
  GameObject* deep = Make("Target", first);  // earlier depth-first, but at depth 2
  GameObject* shallow = Make("Target", root);
  Make("Target", root);
  // The search goes level by level. Depth 1 holds two Targets, and the one made first wins over
  // its sibling and over `deep` at depth 2.
  EXPECT_EQ(Misc::FindDeepChild(root->transform(), "Target"), shallow->transform());
  EXPECT_EQ(Misc::FindDeepChild(first->transform(), "Target"), deep->transform());
  // The start itself is part of the search, and the next check shows that names are compared with
  // case.
  EXPECT_EQ(Misc::FindDeepChild(root->transform(), "Root"), root->transform());
  EXPECT_EQ(Misc::FindDeepChild(root->transform(), "target"), nullptr);
}

TEST_F(MiscTest, FindByNameSearchesDepthFirstAndSkipsInactiveUnlessAsked) {
  GameObject* root = Make("Root");
  GameObject* first = Make("First", root);
  GameObject* deep = Make("Target", first);
  Make("Target", root);
  // Much the same tree as in the test before, but depth-first order goes down into First before it
  // reaches the root's own Target.
  EXPECT_EQ(Misc::FindByName(root->transform(), "Target"), deep->transform());
  EXPECT_EQ(Misc::FindByName(root->transform(), "Root"), root->transform());
  // An empty name, an unknown name and a null start each give null.
  EXPECT_EQ(Misc::FindByName(root->transform(), ""), nullptr);
  EXPECT_EQ(Misc::FindByName(root->transform(), "Missing"), nullptr);
  EXPECT_EQ(Misc::FindByName(nullptr, "Root"), nullptr);

  GameObject* hidden = Make("Hidden", root);
  hidden->SetActive(false);
  EXPECT_EQ(Misc::FindByName(root->transform(), "Hidden"), nullptr);
  EXPECT_EQ(Misc::FindByName(root->transform(), "Hidden", true), hidden->transform());
}

TEST_F(MiscTest, GetPathJoinsTheNamesFromTheRoot) {
  GameObject* a = Make("A");
  GameObject* b = Make("B", a);
  EXPECT_EQ(Misc::GetPath(a->transform()), "A");
  EXPECT_EQ(Misc::GetPath(b->transform()), "A/B");
  EXPECT_EQ(Misc::GetPath(Make("C D", b)->transform()), "A/B/C D");
}

TEST_F(MiscTest, RunVisitsTheOwnObjectsComponentsOfTheKindInOrder) {
  GameObject* object = Make("Object");
  AddMarker(object, 1);
  object->AddComponent<Scope>();
  object->AddComponent<SubMarker>()->id = 2;
  AddMarker(Make("Child", object), 3);
  Misc::Run<Marker>(object->transform(), Collect());
  // The SubMarker counts as a Marker and the Scope is passed over. Id 3 sits on the child and is
  // left out, because Run stays on the one object.
  EXPECT_EQ(visited, (std::vector<int32_t>{1, 2}));

  // An empty callback or a null transform makes the call do nothing, so `visited` keeps its two
  // ids.
  Misc::Run<Marker>(object->transform(), {});
  Misc::Run<Marker>(nullptr, Collect());
  EXPECT_EQ(visited.size(), 2u);
}

TEST_F(MiscTest, RunByRuntimeTypeMatchesSubclassesAndReportsAMissingComponent) {
  GameObject* object = Make("Object");
  AddMarker(object, 1);
  object->AddComponent<Scope>();
  object->AddComponent<SubMarker>()->id = 2;
  std::vector<std::string> types;
  Misc::Run(object->transform(), [&](Engine::Component& c) { types.push_back(c.GetType().name); },
            Engine::ComponentType::Of<Marker>());
  EXPECT_EQ(types, (std::vector<std::string>{"Marker", "SubMarker"}));

  Misc::Run(object->transform(), {}, Engine::ComponentType::Of<Marker>());
  // Has to be announced before the call that logs it. The callback must not run either, so `types`
  // stays at two names.
  ExpectConsoleError("component == null on static run");
  Misc::Run(nullptr, [&](Engine::Component&) { types.push_back("called"); }, Engine::ComponentType::Of<Marker>());
  EXPECT_EQ(types.size(), 2u);
}

TEST_F(MiscTest, RunChildsWalksTheSubtreeInPreOrderAndFillsTheSharedList) {
  GameObject* root = Make("Root");
  AddMarker(root, 1);
  GameObject* a = Make("A", root);
  AddMarker(a, 2);
  AddMarker(Make("A1", a), 3);
  GameObject* hidden = Make("Hidden", root);
  AddMarker(hidden, 4);
  hidden->SetActive(false);

  Misc::RunChilds<Marker>(root->transform(), Collect());
  EXPECT_EQ(visited, (std::vector<int32_t>{1, 2, 3}));
  // The list keeps its contents after the walk: the three markers just visited, without the one on
  // the inactive object.
  EXPECT_EQ(ComponentRunnerDelegate<Marker>::List().Count(), 3);

  visited.clear();
  // The first flag walks a copy of the list, the second takes in inactive objects, which brings in
  // id 4.
  Misc::RunChilds<Marker>(root->transform(), Collect(), true, true);
  EXPECT_EQ(visited, (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(MiscTest, NestedRunChildsOfOneKindFailsWithoutACopyAndWorksWithOne) {
  GameObject* root = Make("Root");
  AddMarker(root, 1);
  AddMarker(Make("A", root), 2);
  auto nested = [&](bool createCopy) {
    visited.clear();
    Misc::RunChilds<Marker>(
        root->transform(),
        [&](Marker& outer) {
          visited.push_back(outer.id);
          // Refills the very list that the outer walk is going through, unless that walk was given
          // its own copy.
          Misc::RunChilds<Marker>(outer.transform(), Collect());
        },
        createCopy);
  };
  try {
    nested(false);
    FAIL() << "the refilled list was walked on";
  } catch (const Support::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "Collection was modified; enumeration operation may not execute.");
  }
  // The outer walk visits 1, the inner one adds 1 and 2, and the outer one fails when it moves on
  // to its next element.
  EXPECT_EQ(visited, (std::vector<int32_t>{1, 1, 2}));

  nested(true);
  // With a copy the outer walk goes on: 1, then 1 and 2 from the root, then 2, then 2 again from
  // A, which has no marker below it. The inner calls need no copy.
  EXPECT_EQ(visited, (std::vector<int32_t>{1, 1, 2, 2, 2}));
}

TEST_F(MiscTest, AThrowingCallbackEndsTheWalkAndLeavesTheListUsable) {
  GameObject* root = Make("Root");
  AddMarker(root, 1);
  AddMarker(Make("A", root), 2);
  EXPECT_THROW(Misc::RunChilds<Marker>(root->transform(), [](Marker&) { throw Support::ArgumentException("x"); }),
               Support::ArgumentException);
  // Uses the same shared list as the aborted walk, so anything left over from it would show up as
  // an exception or as extra ids.
  Misc::RunChilds<Marker>(root->transform(), Collect());
  EXPECT_EQ(visited, (std::vector<int32_t>{1, 2}));
}

TEST_F(MiscTest, RunParentVisitsTheOwnComponentsTwiceThenTheAncestors) {
  GameObject* parent = Make("Parent");
  AddMarker(parent, 1);
  GameObject* child = Make("Child", parent);
  AddMarker(child, 2);
  Misc::RunParent<Marker>(child->transform(), Collect());
  // One pass covers the object's own components, then the walk upwards starts at the same object
  // again: 2, then 2 and 1.
  EXPECT_EQ(visited, (std::vector<int32_t>{2, 2, 1}));

  visited.clear();
  parent->SetActive(false);
  Misc::RunParent<Marker>(child->transform(), Collect());
  // An inactive parent makes the child inactive in the hierarchy too, so the upward walk finds
  // nothing and just the object's own pass is left.
  EXPECT_EQ(visited, (std::vector<int32_t>{2}));
  visited.clear();
  Misc::RunParent<Marker>(child->transform(), Collect(), true);
  EXPECT_EQ(visited, (std::vector<int32_t>{2, 2, 1}));
}

TEST_F(MiscTest, RunAllVisitsEveryLoadedSceneIncludingInactiveObjects) {
  AddMarker(Make("First"), 1);
  GameObject* hidden = Make("Hidden");
  AddMarker(Make("Inner", hidden), 2);
  hidden->SetActive(false);
  Engine::Scene second = Engine::SceneManager::CreateScene("Second");
  // New objects go into the active scene, so Other lands in Second.
  Engine::SceneManager::SetActiveScene(second);
  AddMarker(Make("Other"), 3);

  Misc::RunAll<Marker>(Collect());
  EXPECT_EQ(visited, (std::vector<int32_t>{1, 2, 3}));
  visited.clear();
  Misc::RunAll<Marker>(Collect(), true, false);
  // Inner is active itself but sits below an inactive object, so it drops out along with its
  // parent.
  EXPECT_EQ(visited, (std::vector<int32_t>{1, 3}));
}

TEST_F(MiscTest, TreeExceptionDropsComponentsOnOrBelowAScopeButNeverTheTopsOwn) {
  GameObject* r = Make("R");
  AddMarker(r, 0);
  r->AddComponent<Scope>();
  AddMarker(Make("A", r), 1);
  GameObject* b = Make("B", r);
  b->AddComponent<Scope>();
  AddMarker(b, 2);
  AddMarker(Make("C", b), 3);
  GameObject* d = Make("D", r);
  AddMarker(Make("D1", d), 4);
  AddMarker(Make("D2", d), 5);

  std::vector<int32_t> ids;
  for (Marker* m : Misc::FindComponentsWithTreeException<Marker, Scope>(r->transform())) ids.push_back(m->id);
  // R is the top, so its own Scope is not tested and 0 stays. The Scope on B removes 2 on B itself
  // and 3 below it, while D has none and keeps 4 and 5.
  EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 4, 5}));

  Misc::RunChildsObjectScope<Marker, Scope>(r->transform(), Collect());
  // The runner has to visit the same components in the same order as the search above returns
  // them.
  EXPECT_EQ(visited, ids);
  // From B's own component, B is the top and is not tested.
  visited.clear();
  Misc::RunChildsObjectScope<Marker, Scope>(b->transform(), Collect());
  EXPECT_EQ(visited, (std::vector<int32_t>{2, 3}));
}

TEST_F(MiscTest, ClassFieldsAreThoseOfExactlyTheKindInDeclarationOrder) {
  GameObject* object = Make("Object");
  auto* settings = object->AddComponent<Settings>();
  Marker* marker = AddMarker(object, 7);
  settings->m_Marker = marker;

  std::vector<std::string> names;
  for (const auto& field : Misc::GetClassFields<int32_t>(*settings)) names.push_back(field.name);
  EXPECT_EQ(names, (std::vector<std::string>{"m_First", "m_Second"}));
  // The single-field form gives an option: filled for float, and none for double, which Settings
  // does not declare.
  EXPECT_EQ(Misc::GetClassField<float>(*settings).unsafeGet().name, "m_Speed");
  EXPECT_FALSE(Misc::GetClassField<double>(*settings).isSome());

  std::vector<int32_t> values;
  Misc::RunClassFields<int32_t>(*settings, [&](int32_t& v) { values.push_back(v); });
  EXPECT_EQ(values, (std::vector<int32_t>{1, 3}));

  // A field typed with a subclass does not match; an empty value is still handed over.
  std::vector<std::string> markers;
  Misc::RunClassFields<Engine::Handle<Marker>>(
      *settings, [&](Engine::Handle<Marker>& h) { markers.push_back(h ? h->name() : "empty"); });
  // m_Marker gives "Object" because a component reports the name of its game object. m_SubMarker
  // is passed over, and m_Empty arrives as an empty handle, so a callback has to test it before
  // use.
  EXPECT_EQ(markers, (std::vector<std::string>{"Object", "empty"}));
}

TEST_F(MiscTest, GetParentObjectPrefersTheOwnObjectThenTheNearestAncestor) {
  GameObject* top = Make("Top");
  Marker* topMarker = AddMarker(top, 1);
  GameObject* middle = Make("Middle", top);
  GameObject* leaf = Make("Leaf", middle);
  // Middle has no marker, so the search must go past it up to Top. Once the leaf has a marker of
  // its own, that one wins.
  EXPECT_EQ(Misc::GetParentObject<Marker>(leaf->transform()), topMarker);
  Marker* own = AddMarker(leaf, 2);
  EXPECT_EQ(Misc::GetParentObject<Marker>(leaf->transform()), own);
  EXPECT_EQ(Misc::GetParentObject<Scope>(leaf->transform()), nullptr);
}

}  // namespace
