/*
 * Builds models from short YAML snippets and checks the resulting meshes by geometry, so that the
 * tests hold however a shape is cut into triangles. Load() wraps a snippet into a fresh Content
 * with a small palette of its own, and Build() takes the mesh from it and demands that nothing was
 * complained about. The free functions walk the triangles to measure volume, closedness and
 * facing. Tests that need variants, other models or expected complaints call Load() and question
 * the model or the content themselves.
 */
#include "engine/content/Content.h"
#include "engine/modelling/Model.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Vertex colours as RGBA bytes, matching the three palette entries that Load() defines.
constexpr std::array<std::uint8_t, 4> kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// Holds one Content at a time. Load() and Build() replace it, so a Model or Mesh reference from an
// earlier call must not be used after the next one.
class ModelTest : public testing::Test {
protected:
    /// The model "it" with these shapes, beside the entries in `others`.
    const Model& Load(const std::string& shapes, const std::string& others = "") {
        // The text of `shapes` starts on the second line of models.yaml, and `others` follows its
        // closing bracket on a line of its own. It may therefore continue the model "it" when
        // indented by two blanks, or start new entries with "- ".
        content = std::make_unique<Content>(Content::Files{
            {"models.yaml", "- Model: it\n  shapes: [" + shapes + "]\n" + others},
            {"palette.yaml", "- {Palette: test, colors: {red: '#f00', green: '#0f0', blue: '#00f'}}"},
            {"ui/fonts.yaml", RealContent()->GetFiles().at("ui/fonts.yaml")}});
        content->GetProblems().SetLogged(false);
        return content->Get<Model>("it");
    }

    // The problems are read after GetMesh(), so that those found while building count too. The
    // check is an EXPECT, which lets the test go on with the mesh.
    const Mesh& Build(const std::string& shapes, Detail detail = Detail::Near) {
        const Mesh& mesh = Load(shapes).GetMesh(detail);
        EXPECT_THAT(content->GetProblems().Lines(), ElementsAre());
        return mesh;
    }

    std::unique_ptr<Content> content;
};

// Calls `visit` with the three corners of each triangle in winding order. The number of indices
// must be a multiple of three, or the last round reads past the end.
template <class Visit>
void ForTriangles(const Mesh& mesh, Visit visit) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        visit(mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
              mesh.vertices[mesh.indices[i + 2]]);
    }
}

// The direction follows the winding by the right-hand rule and the length is the triangle's area:
// (0,0,0), (1,0,0), (0,1,0) gives (0, 0, 0.5).
Vec3 AreaNormal(const Vertex& a, const Vertex& b, const Vertex& c) {
    return glm::cross(b.position - a.position, c.position - a.position) / 2.f;
}

/// Negative for a solid that is inside out.
float Volume(const Mesh& mesh) {
    float volume = 0;
    // Sums the signed tetrahedra between the origin and each triangle. The triangle (1,0,0),
    // (0,1,0), (0,0,1) has the area normal (0.5, 0.5, 0.5) and adds 0.5 / 3 = 1/6. Where the
    // origin lies outside the solid the surplus cancels out, which holds for closed meshes only.
    ForTriangles(mesh,
                 [&](auto& a, auto& b, auto& c) { volume += glm::dot(a.position, AreaNormal(a, b, c)) / 3; });
    return volume;
}

/// Whether each edge is run through as often one way as the other.
bool IsClosed(const Mesh& mesh) {
    // Keyed by positions and not by indices, since corners at one place may be separate vertices
    // with different normals. Positions are compared exactly, so even a hairline gap counts as
    // open.
    std::map<std::array<float, 6>, int> balance;
    ForTriangles(mesh, [&](auto& a, auto& b, auto& c) {
        for (auto [p, q] :
             {std::pair{a.position, b.position}, {b.position, c.position}, {c.position, a.position}}) {
            // A neighbour that runs from q to p undoes both changes. An edge without a neighbour
            // leaves +1 under one key and -1 under the other.
            ++balance[{p.x, p.y, p.z, q.x, q.y, q.z}];
            --balance[{q.x, q.y, q.z, p.x, p.y, p.z}];
        }
    });
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwardsAtEveryLevel) {
    // Each volume follows from the shape's formula. The torus has 2 * pi² * 2 * 0.5² = pi². The
    // polygon is 15 less a notch of 2.5 and two holes of 0.5, so 11.5 * 2 = 23, with its holes
    // wound in opposite ways. The group's negative scale would turn its boxes inside out if the
    // winding were not turned back.
    const std::pair<std::string, float> cases[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: [[1, 1, 1], [2, 3, 4]], bevel: 0.05, rough: 0.01}", 6},
        {"{box: 1, at: [2, 0, 0], turn: [10, 20, 30], mirror: [x, z]}", 4},
        {"{group: [{box: 1, at: [2, 0, 0], mirror: x}], scale: [-1, 2, 1]}", 4},
        {"{cylinder: [1, 2], bevel: 0.05, sides: 32, axis: x}", 2 * kPi},
        {"{cone: [1, 3], sides: 32}", kPi},
        {"{sphere: [1, 2, 1], sides: 32}", 8 * kPi / 3},
        {"{torus: [2, 0.5], sides: 32, rings: 24}", kPi * kPi},
        {"{lathe: [[0, 0], [1, 0, 2], [1, 1, 2, 5], [0, 1, 0, 5]], sides: 32}", 2 * kPi},
        {"{tube: [[0, 0, 0], [0, 5, 0], [5, 10, 0]], radius: 0.5, curve: 4, sides: 24}", 3 * kPi},
        {"{tube: [[0, 0, 0], [4, 0, 0]], radius: 1, ends: Round, sides: 24}", 5.2f * kPi},
        {"{polygon: [[0, 0], [0, 3], [5, 3], [5, 0], [2, 1]], depth: 2, bevel: 0.02,"
         " holes: [[[1, 2], [2, 2], [2, 2.5], [1, 2.5]], [[3, 2], [3, 2.5], [4, 2.5], [4, 2]]]}",
         23},
        {"{rect: [4, 4], rim: 1, round: 0.1, depth: 1, facing: y}", 12},
    };
    for (const auto& [shape, volume] : cases) {
        SCOPED_TRACE(shape);
        // The 4% leave room for bevels, roughness and flat facets, which cut off a little of a
        // round shape. Volume is measured at the default level, while the coarser ones are held to
        // closedness and facing.
        EXPECT_NEAR(Volume(Build(shape)), volume, volume * 0.04f);
        for (Detail detail : EnumValues<Detail>()) {
            const Mesh& mesh = Build(shape, detail);
            EXPECT_TRUE(IsClosed(mesh));
            int inward = 0;
            ForTriangles(mesh, [&](auto& a, auto& b, auto& c) {
                // The vertex normals together must lean to the side that the winding faces. With
                // <= a triangle without area counts as a mistake as well, as its product is 0.
                inward += glm::dot(a.Normal() + b.Normal() + c.Normal(), AreaNormal(a, b, c)) <= 0;
            });
            EXPECT_EQ(inward, 0);
        }
    }
}

TEST_F(ModelTest, LetteringKeepsItsHolesFitsAndCanBeRewritten) {
    EXPECT_TRUE(IsClosed(Build("{text: 'B8 Rp%&g', size: 1, depth: 0.1}")));

    bool middleIsInked = false;
    ForTriangles(Build("{text: O, size: 1}"), [&](auto& a, auto& b, auto& c) {
        // A default vertex stands for the middle of the letter O, where there must be a hole.
        const Vertex middle;
        EXPECT_LT(AreaNormal(a, b, c).z, 0);
        // The flat letter faces -z, so a point lies inside a triangle when the three triangles it
        // forms with the edges all have a negative z. The greatest of them being below 0 says just
        // that.
        middleIsInked |= std::max({AreaNormal(a, b, middle).z, AreaNormal(b, c, middle).z,
                                   AreaNormal(c, a, middle).z}) < 0;
    });
    EXPECT_FALSE(middleIsInked);

    // `fit` is an upper limit: a lone "I" stays narrow, while the longer name is shrunk to a width
    // of 2. An empty text gives an empty mesh.
    const Model& sign = Load("{text: $name, size: 1, fit: 2}", "  texts: {name: I}");
    EXPECT_LT(sign.GetMesh().bounds.Size().x, 0.5f);
    EXPECT_NEAR(sign.BuildMesh(Detail::Near, {.texts = {{"name", "Warung Kita"}}}).bounds.Size().x, 2, 0.01f);
    EXPECT_EQ(sign.BuildMesh(Detail::Far, {.texts = {{"name", ""}}}).TriangleCount(), 0);
}

TEST_F(ModelTest, TheNearestUserOfAModelDecidesItsColours) {
    const Model& model =
        Load("{use: tile}, {use: tile, colors: {glaze: green}}",
             "- {Model: tile, shade: 0, colors: {glaze: red}, shapes: {rect: 1, color: glaze}}");
    // The first vertex comes from the first use of the tile and the last from the second. The
    // tile's `shade: 0` keeps the colours exact enough to compare.
    const auto colors = [&](const ModelVariant& variant) {
        const Mesh& mesh = model.GetMesh(Detail::Near, variant);
        return std::vector{mesh.vertices.front().color, mesh.vertices.back().color};
    };
    const Color blue{0, 0, 1};
    EXPECT_THAT(colors({}), ElementsAre(kRed, kGreen));
    // The variant replaces the tile's own glaze, but not the green that the second use has set,
    // being nearer to the tile.
    EXPECT_THAT(colors({.colors = {{"glaze", blue}}}), ElementsAre(kBlue, kGreen));
    // Recolouring what the glaze resolves to, red here and green there, reaches both uses.
    EXPECT_THAT(colors({.colors = {{"red", blue}, {"green", blue}}}), ElementsAre(kBlue, kBlue));
    // Asking twice must give the very same mesh, not an equal copy.
    EXPECT_EQ(&model.GetMesh(), &model.GetMesh());
}

TEST_F(ModelTest, SectionsPutOpaqueFirstAndFarLevelsDropSmallShapes) {
    const std::string shapes =
        "{disc: 1, soft: 0.5}, {box: 2, section: Wall}, {box: 0.1}, {box: 0.1, detail: Far},"
        "{box: 1, detail: Near, skip: [-y, x]}";
    std::vector<std::tuple<std::string, Blend, int>> sections;
    for (const MeshSection& s : Build(shapes).sections)
        sections.emplace_back(s.name, s.blend, s.indexCount / 3);
    // The unnamed opaque section joins three boxes: 12 + 12 triangles and 8 for the one that skips
    // two of its six faces. The soft disc is listed first among the shapes but comes last here.
    EXPECT_THAT(sections,
                ElementsAre(std::tuple("", Blend::Opaque, 32), std::tuple("Wall", Blend::Opaque, 12),
                            std::tuple("", Blend::Transparent, 58)));
    // 36 indices are the 12 triangles of one box, the small one marked `detail: Far`. Its unmarked
    // twin is dropped for its size and the last box for its `detail: Near`.
    EXPECT_EQ(Build(shapes, Detail::Far).sections[0].indexCount, 36);
}

TEST_F(ModelTest, AUserCanGatherTheShapesOfANamedColourIntoASectionOfThatName) {
    const Model& model = Load(
        "{box: 1, color: skin}, {use: arm}, {box: 0.5, color: [skin*0.9, red]}, {box: 2, color: red},"
        "{box: 0.2, color: skin, section: Nails}",
        "- {Model: arm, shapes: {box: 0.3, color: skin*0.8}}\n- {Palette: skin, colors: {skin: '#c89'}}");
    const auto named = [&](const ModelVariant& variant) {
        std::vector<std::pair<std::string, int>> sections;
        // A whole box has 6 faces of 2 triangles, thus 36 indices, so the division counts boxes.
        for (const MeshSection& s : model.GetMesh(Detail::Near, variant).sections)
            sections.emplace_back(s.name, s.indexCount / 36);
        return sections;
    };
    using Named = std::pair<std::string, int>;
    EXPECT_THAT(named({}), ElementsAre(Named("", 4), Named("Nails", 1)));
    // Also in the models that it uses, and where the colour is only one of a gradient's.
    EXPECT_THAT(named({.sectionColors = {"skin"}}),
                ElementsAre(Named("", 1), Named("Nails", 1), Named("skin", 3)));
    // Load() does not check for problems as Build() does, so it is done here.
    EXPECT_THAT(content->GetProblems().Lines(), ElementsAre());
}

TEST_F(ModelTest, FinePatternsBlurIntoTheirMeanColourFarAway) {
    const std::string cloth = "{sheet: 2, cells: 10, checks: [red, blue], twoSided: false, shade: 0";
    // 10 by 10 cells of two triangles each. A second side would double the number.
    EXPECT_EQ(Build(cloth + "}", Detail::Middle).TriangleCount(), 200);
    // Built at the default Near, but `finest: Far` keeps it as coarse as the far level. Red and
    // blue average to 127.5, which is rounded to 128.
    const Mesh& far = Build(cloth + ", finest: Far}");
    EXPECT_EQ(far.TriangleCount(), 8);
    for (const Vertex& vertex : far.vertices) EXPECT_THAT(vertex.color, ElementsAre(128, 0, 128, 255));
}

TEST_F(ModelTest, MirroredLimbsTakeTheOtherSidesJointsAndMorphs) {
    const Mesh& mesh = Build(
        "{tube: [[-1, 2, 0], [-1, 1, 0], [-1, 0, 0]], mirror: x, morph: {RaiseLeft: {at: [0, 3, 0]}},"
        " joint: [[LeftArm, -1, 1.5, 0], [LeftHand, -1, 0.5, 0]]}");
    for (const Vertex& vertex : mesh.vertices) {
        const std::string side = vertex.position.x < 0 ? "Left" : "Right";
        EXPECT_EQ(mesh.joints[vertex.joints[0]], side + "Arm");
        EXPECT_EQ(mesh.joints[vertex.joints[1]], side + "Hand");
        // The blend goes from the first joint to the second down the tube: 0 at y = 2, 127.5 at y
        // = 1 and 255 at y = 0. The tolerance of 1 covers rounding to a byte.
        EXPECT_NEAR(vertex.jointBlend, 255 * (1 - vertex.position.y / 2), 1);
    }
    ASSERT_EQ(mesh.morphs.size(), 2);
    for (const Morph& morph : mesh.morphs) {
        // Each morph lists the vertices of its own side alone, which is half of the mesh. Its
        // offset is the same on both sides, as mirroring in x leaves a move along y alone.
        EXPECT_EQ(morph.moves.size(), mesh.vertices.size() / 2);
        for (const Morph::Move& move : morph.moves) {
            EXPECT_EQ(morph.name, mesh.vertices[move.vertex].position.x < 0 ? "RaiseLeft" : "RaiseRight");
            EXPECT_THAT(move.offset, IsNear(Vec3(0, 3, 0), 1e-5f));
        }
    }
}

TEST_F(ModelTest, ShadeGathersInCornersAndSparesOpenFloor) {
    const Mesh& mesh = Build("{sheet: [2, 2], facing: y, twoSided: false}, {box: [[1, 0, -1], [1.1, 1, 1]]}");
    const auto brightnessAt = [&](Vec3 place) {
        const auto distance = [&](const Vertex& vertex) { return glm::distance(vertex.position, place); };
        // Reads the green channel of the nearest vertex as its brightness. Of several equally near
        // ones the first in the mesh counts.
        return std::ranges::min(mesh.vertices, {}, distance).color[1];
    };
    EXPECT_GE(brightnessAt({0, 0, 0}), 254);
    EXPECT_LT(brightnessAt({1, 0, 0}), 220);
}

TEST_F(ModelTest, MistakesAreReportedWithTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"{bax: 1}", "did you mean \"box\""},
        {"{box: 1, radius: 2}", "radius"},
        {"{box: [1, 0, 1]}", "above 0"},
        {"{tube: [[0, 0, 0]]}", "2 points"},
        {"{lathe: [[1], [1, 2]]}", "2 to 4 numbers"},
        {"{box: 1, color: gren*0.5}", "did you mean \"green\""},
        {"{use: it}", "uses itself"},
        {"{use: {shapes: {box: 1}}, colors: {glaze: red}}", "no colour \"glaze\""},
        {"{sphere: 1, morph: {Grow: {sides: 20}}}", "number of points"},
        {"{icon: no_such_thing}", "no icon"},
    };
    for (const auto& [shape, complaint] : cases) {
        // The line break puts the faulty shape on the third line of models.yaml, behind a sound
        // one. GetMesh() is called so that mistakes which show only while building are reported
        // too.
        Load("{box: 1},\n    " + shape).GetMesh();
        // Exactly one complaint is allowed, so a mistake must not set off others.
        EXPECT_THAT(content->GetProblems().Lines(),
                    ElementsAre(AllOf(HasSubstr("models.yaml:3:"), HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace varuk
