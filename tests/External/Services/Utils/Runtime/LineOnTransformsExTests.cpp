/*
 * Builds ribbon meshes along child transforms and checks their counts, geometry, texture
 * coordinates, colours, rebuild flags and clean-up. The tests hand MakeLine a setup callback that
 * fills in the settings, then read the finished mesh back through the line. The rebuild tests go
 * further: they clear the recorded builds, change an input or a setting, advance a frame with Step
 * and compare the flags that reached BuildData. Expected sizes follow one pattern, where n inputs
 * give n - 3 curve segments and a mesh has one more row of vertices than it has curve intervals.
 * The last test covers the hash-based change detector by itself, without a world.
 */
#include "External/Services/Utils/Runtime/LineOnTransformsEx.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/HashDifs.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/testing/WorldTest.hpp"
#include "tests/External/Services/Utils/Runtime/MeshObjectTest.hpp"
#include "support/Equality.hpp"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Quillon::Services::Utils::AutoRebuildType;
using Quillon::Services::Utils::HashDifs;
using Quillon::Services::Utils::LineOnTransformsEx;

// Records the flags of every build.
struct RecordingLine final : LineOnTransformsEx {
  static constexpr std::string_view typeName = "RecordingLine";
  std::vector<std::vector<bool>> builds;
  int32_t refreshes = 0;
  // The flags are stored in parameter order, so {false, true, true, false, false, false} in a test
  // below means vertices and UVs only. Forwarding to the base keeps the mesh real, since the same
  // tests also read its vertices.
  void BuildData(bool count, bool vertices, bool uvs, bool colors, bool triangles, bool material) override {
    builds.push_back({count, vertices, uvs, colors, triangles, material});
    LineOnTransformsEx::BuildData(count, vertices, uvs, colors, triangles, material);
  }
  // Counts the call and then lets the base do the work, so that a test can tell how often a frame
  // triggered a refresh.
  void Refresh() override {
    ++refreshes;
    LineOnTransformsEx::Refresh();
  }
};

class LineTest : public MeshObjectTest {
 protected:
  RecordingLine* MakeLine(const std::vector<Vector3>& points, const std::function<void(RecordingLine&)>& setup) {
    return MakeOnChildren<RecordingLine>(points, setup);
  }
  // Child i carries point i of the list given to MakeLine, so moving it moves that control point
  // of the curve.
  Engine::Transform* Input(int32_t i) { return root_->transform()->GetChild(i); }
};

// Five inputs one unit apart. The outer two only shape the curve, which leaves two segments
// running from x = 0 to x = 2.
const std::vector<Vector3> kStraight{{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};

TEST_F(LineTest, CountsFollowInputsCurvePointsAndSubdivisions) {
  auto* line =
      MakeLine({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}}, [](RecordingLine& l) { l.m_HermitePointsCount = 10; });
  // Four inputs leave one segment of 10 curve points. That is 11 rows of 2 vertices, or 22, and 10
  // quads of 6 indices, or 60.
  EXPECT_EQ(10, line->allHermitePointsCount());
  EXPECT_EQ(22, line->vertexCount());
  EXPECT_EQ(60, line->trianglesCount());
  const Engine::Mesh& mesh = *line->m_Mesh;
  EXPECT_EQ(22, mesh.vertexCount());
  EXPECT_EQ(60u, mesh.triangles().size());
  EXPECT_EQ(22u, mesh.uv().size());
  EXPECT_EQ(22u, mesh.colors().size());
  EXPECT_EQ(22u, line->GetMeshContainer()->Normals.size());
  EXPECT_EQ(line->m_Mesh.get(), root_->GetComponent<Engine::MeshFilter>()->sharedMesh());
  EXPECT_EQ(line->transform(), line->GetMeshContainer()->Transform.get());
  // The curve starts at the second input and ends at the last but one.
  EXPECT_TRUE(Vector3(1, 0, 0).Equals((Vertices(line)[0] + Vertices(line)[1]) / 2));
  // Vertices 20 and 21 form the last of the 11 rows. The midpoint of a row's two edges lies on the
  // curve itself.
  EXPECT_TRUE(Vector3(2, 1, 0).Equals((Vertices(line)[20] + Vertices(line)[21]) / 2));

  // Three width subdivisions give 5 vertices per row. The range 1 to 3 keeps 2 of the 4 curve
  // intervals, so there are 3 rows, 15 vertices and 2 * 4 * 6 = 48 indices.
  auto* part = MakeLine(kStraight, [](RecordingLine& l) {
    l.m_HermitePointsCount = 2;
    l.m_WidthSubdivisions = 3;
    l.m_SegmentsFrom = 1;
    l.m_SegmentsTo = 3;
  });
  EXPECT_EQ(4, part->allHermitePointsCount());
  EXPECT_EQ(2, part->segmentsCount());
  EXPECT_EQ(15, part->vertexCount());
  EXPECT_EQ(48, part->trianglesCount());
  // The first quad joins vertices 0 and 1 of one row to 5 and 6 of the next, because a row is 5
  // vertices long. Both triangles must keep the same winding.
  EXPECT_EQ((std::vector<int32_t>{0, 1, 5, 1, 6, 5}),
            std::vector<int32_t>(part->m_Mesh->triangles().begin(), part->m_Mesh->triangles().begin() + 6));
}

TEST_F(LineTest, ATooShortOrUnpointedLineBuildsAnEmptyMesh) {
  // Each setup leaves nothing to draw: no curve points, a start of 11 beyond the 10 available, a
  // row of 2 - 3 = -1 vertices, and a point count that overflows 32 bits once multiplied by two
  // segments. An empty mesh is expected in each case, not an error.
  for (auto setup : std::vector<std::function<void(RecordingLine&)>>{
           [](RecordingLine& l) { l.m_HermitePointsCount = 0; },
           [](RecordingLine& l) { l.m_HermitePointsCount = 5, l.m_SegmentsFrom = 11; },
           [](RecordingLine& l) { l.m_HermitePointsCount = 5, l.m_WidthSubdivisions = -3; },
           [](RecordingLine& l) { l.m_HermitePointsCount = std::numeric_limits<int32_t>::max(); }}) {
    auto* line = MakeLine(kStraight, setup);
    EXPECT_EQ(0, line->m_Mesh->vertexCount());
    EXPECT_TRUE(line->m_Mesh->triangles().empty());
  }
  // Three inputs are one short of the four that a single segment needs, whatever the number of
  // curve points.
  auto* three = MakeLine({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, [](RecordingLine& l) { l.m_HermitePointsCount = 4; });
  EXPECT_EQ(0, three->m_Mesh->vertexCount());
}

TEST_F(LineTest, AStraightRibbonIsOffsetByTheWidthAndNarrowsToNothingAtARightAngle) {
  // The width is measured from the centre to one edge, so 0.5 puts the edges at y = -0.5 and y =
  // 0.5. One subdivision adds the middle vertex, giving 5 rows of 3.
  auto* straight = MakeLine(kStraight, [](RecordingLine& l) {
    l.m_HermitePointsCount = 2;
    l.m_Width = 0.5f;
    l.m_WidthSubdivisions = 1;
  });
  const auto& v = Vertices(straight);
  ASSERT_EQ(15u, v.size());
  for (size_t row = 0; row < 5; ++row) {
    // Two curve points per segment on inputs one unit apart space the rows by 0.5.
    float x = 0.5f * static_cast<float>(row);
    EXPECT_TRUE(v[3 * row].Equals({x, -0.5f, 0})) << row << v[3 * row].ToString();
    EXPECT_TRUE(v[3 * row + 1].Equals({x, 0, 0})) << row;
    EXPECT_TRUE(v[3 * row + 2].Equals({x, 0.5f, 0})) << row;
  }

  // One curve point per segment puts the curve exactly on the inputs: a right-angle turn at (1, 0).
  auto* bent = MakeLine({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 2, 0}}, [](RecordingLine& l) {
    l.m_HermitePointsCount = 1;
    l.m_Width = 0.25f;
  });
  const auto& b = Vertices(bent);
  ASSERT_EQ(6u, b.size());
  EXPECT_TRUE(b[0].Equals({0, -0.25f, 0}));
  EXPECT_TRUE(b[1].Equals({0, 0.25f, 0}));
  // The directions before and after the corner are perpendicular, so the bend factor is cos 90° =
  // 0 and both edges fall onto the curve point.
  EXPECT_TRUE(b[2] == Vector3(1, 0, 0)) << b[2].ToString();
  EXPECT_TRUE(b[3] == Vector3(1, 0, 0)) << b[3].ToString();
  // The first vertex of a row lies to the right of the direction of travel. Heading along +x that
  // was y = -0.25; heading along +y it is x = 1 + 0.25.
  EXPECT_TRUE(b[4].Equals({1.25f, 1, 0})) << b[4].ToString();
  EXPECT_TRUE(b[5].Equals({0.75f, 1, 0})) << b[5].ToString();
}

TEST_F(LineTest, TheDeformationLimitCapsTheBendFactor) {
  // A 45-degree bend narrows by cos 45°; a limit below that narrows further.
  const std::vector<Vector3> points{{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 2, 0}};
  // Builds a fresh line for the limit and measures the row at the bend, vertices 2 and 3. With a
  // width of 1, half their distance is the bend factor itself.
  auto width = [&](float limit) {
    auto* line = MakeLine(points, [limit](RecordingLine& l) {
      l.m_HermitePointsCount = 1;
      l.m_Width = 1;
      l.m_DeformationLimit = limit;
    });
    return (Vertices(line)[3] - Vertices(line)[2]).magnitude() / 2;
  };
  // A huge limit leaves cos 45° = 0.7071 untouched, while 0.5 is the smaller of the two values and
  // wins.
  EXPECT_NEAR(0.70710677f, width(std::numeric_limits<float>::max()), 1e-5f);
  EXPECT_NEAR(0.5f, width(0.5f), 1e-5f);
}

TEST_F(LineTest, TextureCoordinatesInBothModes) {
  // Without wrapping, u runs over the whole line from 0 to the multiplier: row 4 of 4 gets 4 * 2 /
  // 4 = 2. The Y flip makes v fall from 1 to 0 across a row.
  auto* flat = MakeLine(kStraight, [](RecordingLine& l) {
    l.m_HermitePointsCount = 2;
    l.m_WidthSubdivisions = 1;
    l.m_WrapUvs = false;
    l.m_FlipY = true;
    l.m_UvMul = 2;
  });
  const auto& uv = flat->m_Mesh->uv();
  for (size_t row = 0; row < 5; ++row) {
    float u = static_cast<float>(row) * 2 / 4;
    EXPECT_TRUE(uv[3 * row].Equals({u, 1})) << row;
    EXPECT_TRUE(uv[3 * row + 1].Equals({u, 0.5f})) << row;
    EXPECT_TRUE(uv[3 * row + 2].Equals({u, 0})) << row;
  }

  auto* wrapped = MakeLine(kStraight, [](RecordingLine& l) {
    l.m_HermitePointsCount = 2;
    l.m_UvScale = {2, 3};
    l.m_UvOffset = {0.5f, 0.25f};
    l.m_SegmentsFrom = 1;
  });
  // Rows at x = 0.5, 1, 1.5, 2: u starts after the 0.5 units before the first row, 0.2 per unit.
  const auto& w = wrapped->m_Mesh->uv();
  // Starting at curve point 1 drops the first of the 5 rows, leaving 4 rows of 2 vertices.
  ASSERT_EQ(8u, w.size());
  for (size_t row = 0; row < 4; ++row) {
    // Row 0 gets the offset 0.5 plus 0.2 * 0.5, which is 0.6. Skipping the start of the line
    // therefore doesn't shift the texture on the part that remains.
    float u = 0.5f + 0.2f * 0.5f * static_cast<float>(row + 1);
    EXPECT_NEAR(u, w[2 * row].x, 1e-5f) << row;
    // Across a row, v goes from the offset 0.25 to the offset plus the Y scale, 0.25 + 3.
    EXPECT_FLOAT_EQ(0.25f, w[2 * row].y);
    EXPECT_FLOAT_EQ(3.25f, w[2 * row + 1].y);
  }

  auto* locked = MakeLine(kStraight, [](RecordingLine& l) {
    l.m_HermitePointsCount = 2;
    l.m_UvLockEnd = true;
    l.m_RotateXY = true;
    l.m_FlipX = true;
  });
  // Anchored at the end: the last row's u is 0; rotated, u sits in the second component.
  const auto& r = locked->m_Mesh->uv();
  EXPECT_NEAR(0, r.back().y, 1e-5f);
  // The first row lies 2 units before the anchored end, so its value is 0.2.
  EXPECT_NEAR(0.2f, r.front().y, 1e-5f);
  // After the rotation the first component holds the position across the ribbon, 0 on one edge and
  // 1 on the other.
  EXPECT_FLOAT_EQ(0, r.front().x);
  EXPECT_FLOAT_EQ(1, r[1].x);
}

TEST_F(LineTest, ColoursAreTheLineColourWithAnOptionalAlphaCurve) {
  auto* line = MakeLine(kStraight, [](RecordingLine& l) {
    l.m_HermitePointsCount = 1;
    l.m_Color = {1, 0.5f, 0, 1};
  });
  // The green channel of 0.5 is 127.5 in bytes and rounds up to 128.
  for (Engine::Color32 c : line->m_Mesh->colors32()) EXPECT_EQ(Engine::Color32(255, 128, 0, 255), c);

  auto* faded = MakeLine(kStraight, [](RecordingLine& l) {
    l.m_HermitePointsCount = 1;
    l.m_UseAlphaGradient = true;
    l.m_AlphaCurve = Engine::AnimationCurve::Linear(0, 0, 1, 2);
  });
  // The curve is sampled by vertex index, not by row: vertex 1 of 6 sits at 1 / 5 = 0.2, where the
  // curve reads 0.4. Vertex 3 reads 1.2 at 0.6 and is clamped to full alpha.
  const auto colors = faded->m_Mesh->colors32();
  ASSERT_EQ(6u, colors.size());
  EXPECT_EQ(0, colors[0].a);
  EXPECT_EQ(102, colors[1].a);  // 0.4 of 255, rounded
  EXPECT_EQ(255, colors[3].a);  // clamped
}

TEST_F(LineTest, WhilePlayingOnlyMovedInputsRebuildAndTheInputCountStays) {
  auto* line = MakeLine(kStraight, [](RecordingLine& l) {
    l.m_HermitePointsCount = 2;
    l.m_Width = 0.5f;
    l.m_AutoRebuilding = {AutoRebuildType::NoAuto, AutoRebuildType::InputVertexPositionsUpdate};
  });
  const std::vector<Vector3> before = Vertices(line);
  line->builds.clear();
  // A shift of 0.000005 per axis is below the threshold for movement. The frame still calls
  // BuildData once, but with no flag set, and the vertices stay identical.
  Input(2)->set_localPosition({1.000005f, 0.000005f, 0});
  Step();
  EXPECT_EQ((std::vector<std::vector<bool>>{{false, false, false, false, false, false}}), line->builds);
  EXPECT_EQ(before, Vertices(line));

  Input(2)->set_localPosition({1, 1, 0});
  Step();
  // While playing, a moved input renews vertices and UVs but not triangles. In edit mode the same
  // move also renews the triangles, as the next test expects.
  EXPECT_EQ((std::vector<bool>{false, true, true, false, false, false}), line->builds.back());
  EXPECT_NE(before, Vertices(line));

  // A child added while playing is ignored: the mesh keeps 5 rows of 2 vertices. Counting it in
  // would have given 7 rows.
  GameObject::Create("late", root_->transform());
  Step();
  EXPECT_EQ(10u, Vertices(line).size());
}

TEST_F(LineTest, WhileEditingEachSettingGroupRebuildsWhatItTouches) {
  Engine::Application::SetEditMode(true);
  auto* line = MakeLine(kStraight, [](RecordingLine& l) { l.m_HermitePointsCount = 2; });
  Step();  // the first refresh sees every group as new
  line->builds.clear();
  Step();
  // With nothing changed, a frame in edit mode still reaches BuildData, but every flag is off.
  EXPECT_EQ((std::vector<bool>{false, false, false, false, false, false}), line->builds.back());

  struct Change {
    const char* name;
    std::function<void()> apply;
    std::vector<bool> flags;
  };
  auto* material = Engine::Material::New("Line");
  // The changes pile up on the same line, so their order matters. Each one is compared with the
  // latest build only, and the final vertex count depends on both the new point count and the
  // added input.
  const std::vector<Change> changes{
      {"width", [&] { line->m_Width = 0.3f; }, {false, true, false, false, true, false}},
      {"flip", [&] { line->m_FlipX = true; }, {false, false, true, false, false, false}},
      {"colour", [&] { line->m_Color = Engine::Color(0, 1, 0, 1); }, {false, false, false, true, false, false}},
      {"material", [&] { line->m_Material = material; }, {false, false, false, false, false, true}},
      {"points", [&] { line->m_HermitePointsCount = 3; }, {true, true, true, true, true, false}},
      {"moved input", [&] { Input(1)->set_localPosition({0, 1, 0}); }, {false, true, true, false, true, false}},
      {"new input", [&] { GameObject::Create("5", root_->transform()); }, {true, true, true, true, true, false}},
  };
  for (const Change& change : changes) {
    change.apply();
    Step();
    EXPECT_EQ(change.flags, line->builds.back()) << change.name;
  }
  EXPECT_EQ(20u, Vertices(line).size());  // six inputs, three curve points per segment
  EXPECT_EQ(material, root_->GetComponent<Engine::MeshRenderer>()->sharedMaterial());
  // The colour is checked without another Step, so SetColor has to update the mesh directly.
  line->SetColor(Engine::Color(1, 0, 0, 1));
  EXPECT_EQ(Engine::Color32(255, 0, 0, 255), line->m_Mesh->colors32().front());
}

TEST_F(LineTest, InputsCanBeAnExplicitListInWorldSpace) {
  GameObject* a = GameObject::Create("a");
  std::vector<Engine::Handle<Engine::Transform>> inputs;
  // These inputs hang under another object, so the line can find them only through the explicit
  // list and not among its own children.
  for (float x : {10.0f, 11.0f, 12.0f, 13.0f}) {
    GameObject* input = GameObject::Create("p", a->transform());
    input->transform()->set_position({x, 5, 0});
    inputs.emplace_back(input->transform());
  }
  auto* line = MakeLine({}, [&](RecordingLine& l) {
    l.m_UseInputTransformsList = true;
    l.m_InputTransforms = inputs;
    l.m_UseWorldPosition = true;
    l.m_HermitePointsCount = 1;
  });
  root_->transform()->set_position({10, 0, 0});
  // The root moved after the first build, so the stored inputs have to be computed again.
  line->FullRebuild();
  EXPECT_EQ(4u, line->m_Transforms.size());
  // Inputs are kept relative to the line's own object: world position (11, 5, 0) less the root's
  // (10, 0, 0) gives (1, 5, 0).
  EXPECT_TRUE(line->m_Input[1].Equals({1, 5, 0}));
}

TEST_F(LineTest, ACopyKeepsTheSettingsAndBuildsItsOwnMesh) {
  auto* line = MakeLine(kStraight, [](RecordingLine& l) {
    l.m_HermitePointsCount = 3;
    l.m_Width = 0.5f;
    l.m_AlphaCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0);
    l.m_AutoRebuilding = {AutoRebuildType::InputVertexPositionsUpdate};
  });
  GameObject* copy = Engine::Instantiate(root_);
  auto* copied = copy->GetComponent<RecordingLine>();
  EXPECT_EQ(3, copied->m_HermitePointsCount);
  EXPECT_EQ(line->m_AutoRebuilding, copied->m_AutoRebuilding);
  ASSERT_TRUE(copied->m_AlphaCurve.has_value());
  EXPECT_EQ(2, copied->m_AlphaCurve->length());
  // The copy must own a separate mesh, and its filter must show that one. Sharing the original's
  // would let one line overwrite or destroy what the other displays.
  EXPECT_NE(line->m_Mesh.get(), copied->m_Mesh.get());
  EXPECT_EQ(copied->m_Mesh.get(), copy->GetComponent<Engine::MeshFilter>()->sharedMesh());
  EXPECT_EQ(line->m_Mesh->vertices(), copied->m_Mesh->vertices());
}

TEST_F(LineTest, LateUpdateOptionRefreshesOncePerFrame) {
  auto* line = MakeLine(kStraight, [](RecordingLine& l) {
    l.m_HermitePointsCount = 1;
    l.m_UseLateUpdate = true;
  });
  StepFrames(3);
  // The total is exactly one per frame, so neither the initial build nor the ordinary update may
  // go through Refresh as well.
  EXPECT_EQ(3, line->refreshes);
}

TEST_F(LineTest, DestroyingTheLineDestroysItsMeshAndClearsTheMaterial) {
  auto* material = Engine::Material::New("Line");
  auto* line = MakeLine(kStraight, [&](RecordingLine& l) {
    l.m_HermitePointsCount = 1;
    l.m_Material = material;
  });
  auto* renderer = root_->GetComponent<Engine::MeshRenderer>();
  EXPECT_EQ(material, renderer->sharedMaterial());
  line->SetMaterial(nullptr);
  EXPECT_EQ(nullptr, renderer->sharedMaterial());
  // The material is put back so that the null check at the end proves that destruction cleared it,
  // not the earlier SetMaterial call.
  line->SetMaterial(material);
  EXPECT_EQ(material, line->GetMaterial());
  // The handle is taken before the line goes away, because the mesh can't be reached through the
  // component afterwards. The filter and renderer stay on the root, since only the line is
  // destroyed.
  Engine::Handle<Engine::Mesh> mesh = line->m_Mesh;
  Engine::Object::Destroy(line);
  Step();
  EXPECT_FALSE(mesh.alive());
  EXPECT_EQ(nullptr, root_->GetComponent<Engine::MeshFilter>()->sharedMesh());
  EXPECT_EQ(nullptr, renderer->sharedMaterial());
}

TEST_F(LineTest, InputPositionsAreStoredFromTheFirstMovedOneOnwards) {
  GameObject* root = GameObject::Create("Inputs");
  for (int32_t i = 0; i < 3; ++i) GameObject::Create(std::to_string(i), root->transform());
  auto* inputs = root->AddComponent<Quillon::Services::Utils::GraphicObjectBase>();
  // The first call finds three children where none were stored and reports a change. The second
  // finds the same number and reports none.
  EXPECT_TRUE(inputs->PrepareInputCount());
  EXPECT_FALSE(inputs->PrepareInputCount());
  EXPECT_EQ(3u, inputs->m_Input.size());
  EXPECT_FALSE(inputs->PrepareInputChangedPositions(false));

  root->transform()->GetChild(0)->set_localPosition({0.000001f, 0, 0});  // below the threshold
  root->transform()->GetChild(1)->set_localPosition({1, 0, 0});
  root->transform()->GetChild(2)->set_localPosition({0, 0.000001f, 0});
  // Child 1 is the first to pass the threshold, and storing starts there. Child 2's tiny move is
  // therefore kept, while child 0's, earlier in the list, is not.
  EXPECT_TRUE(inputs->PrepareInputChangedPositions(false));
  EXPECT_TRUE(inputs->m_Input[0].Equals(Vector3::zero));
  EXPECT_TRUE(inputs->m_Input[1].Equals({1, 0, 0}));
  EXPECT_TRUE(inputs->m_Input[2].Equals({0, 0.000001f, 0}));
  // Passing true stores every position whatever the distance, so child 0's tiny move now arrives
  // too.
  EXPECT_TRUE(inputs->PrepareInputChangedPositions(true));
  EXPECT_TRUE(inputs->m_Input[0].Equals({0.000001f, 0, 0}));
}

TEST_F(LineTest, TheFullContainerCanBeHandedToTheMesh) {
  auto* line = MakeLine(kStraight, [](RecordingLine& l) { l.m_HermitePointsCount = 1; });
  auto container = line->GetMeshContainer();
  container->Vectors = {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}};
  // The old build left six UVs and six colours, which would not match the three new vertices.
  // Empty lists leave these channels out of the mesh.
  container->Uvs.clear();
  container->Colors.clear();
  container->Triangles = {0, 1, 2};
  // Clearing first ensures that whatever is checked below came from the container.
  line->m_Mesh->Clear();
  line->PassFullContainerToMesh();
  EXPECT_EQ(3, line->m_Mesh->vertexCount());
  EXPECT_TRUE(line->m_Mesh->uv().empty());
  // The corners span (0, 0, 0) to (2, 1, 0), so the bounds must have been worked out anew for the
  // centre to be (1, 0.5, 0).
  EXPECT_TRUE(line->m_Mesh->bounds().center().Equals({1, 0.5f, 0}));
}

TEST(HashDifs, SumsDefaultHashesWrappingAndReportsChanges) {
  // An integer hashes to itself, and the sum wraps: 0x7FFFFFFF + 2 = 0x80000001.
  EXPECT_EQ(static_cast<int32_t>(0x80000001u), HashDifs::GetHash(std::numeric_limits<int32_t>::max(), 2));
  // True adds 1 and an empty handle adds 0.
  EXPECT_EQ(Support::DefaultHash<float>::Hash(1.5f) + 1, HashDifs::GetHash(1.5f, true, Engine::Handle<Engine::Mesh>()));
  HashDifs difs;
  // The stored hash starts at 0, so a first push whose sum is 0 counts as unchanged.
  EXPECT_FALSE(difs.Push(0, false));
  EXPECT_TRUE(difs.Push(3, false));
  EXPECT_EQ(3, difs.m_PrevHash);
  EXPECT_FALSE(difs.Push(2, true));  // the same sum: unnoticed
  // The sum drops from 3 to 2, so this push is noticed, although its first value is the same as in
  // the push before.
  EXPECT_TRUE(difs.Push(2, false));
}

}  // namespace
