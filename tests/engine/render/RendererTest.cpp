#include "engine/platform/Display.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListSource.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

// The eye is 4 m from the plane z = 0, where a metre is 20 pixels.
constexpr const char* kShowcase = R"(
- Model: test/block
  shapes: [{box: [1, 1, 0.1], color: "#fff", section: face, shade: 0}]
- Model: test/flag
  shapes:
    - {rect: [1, 0.5], at: [0, 0.25, 0], color: "#f00"}
    - {rect: [1, 0.5], at: [0, -0.25, 0], color: "#00f"}
- Model: test/puppet
  texts: {name: A}
  shapes:
    - {box: [0.6, 0.6, 0.1], color: "#0f0", joint: Head, morph: {Hop: {at: [0, 1, 0]}}}
    - {text: $name, size: 0.1, at: [0, -0.5, 0], color: "#fff"}
    - {disc: 0.1, at: [0, -0.7, 0], color: "#fff", blend: Lamplight}
- Material: test/flag
  glow: 1
  picture: {model: test/flag, flat: true, view: [0, 180], margin: 0, size: 16}
- Scene: Showcase
  objects:
    - {name: Sky, Environment: {hour: 12}}
    - {name: Eye, at: [0, 2, -4], Camera: {fieldOfView: 90, mask: {except: [HeldItem]}}}
    - {name: Hands, at: [0, 2, -4], Camera: {fieldOfView: 90, mask: HeldItem, clear: Depth, depth: 1}}
    - {name: Spy, at: [-3, 2, -0.5], Camera: {orthographic: true, orthographicSize: 0.4, studioLight: true, clear: Color, depth: -1}}
    - {name: Ground, MeshRenderer: {model: {shapes: [{box: [60, 0.1, 60], color: "#bbb", shade: 0}]}, static: true}}
    - {name: Hill, layer: Skyline, at: [0, 0, 500], scale: 90, MeshRenderer: {model: test/block}}
    - {name: Flag, at: [-3, 2, 0], MeshRenderer: {model: test/block, slots: {face: test/flag}}, Outline: {color: "#f0f", width: 12}}
    - {name: Puppet, at: [0, 2, 0], MeshRenderer: {model: test/puppet}, GroundShadow: {}, children: [{name: Head}]}
    - {name: Wall, at: [3, 2, 0], MeshRenderer: {model: test/block, color: "#000"}}
    - {name: Held, layer: HeldItem, at: [6, 2, 4], MeshRenderer: {model: test/block, color: "#f00"}}
    - {name: Ghost, at: [1.5, 4, 0], MeshRenderer: {model: test/block, material: ghost-free}}
    - {name: Lamp, at: [-2, 2, -2], Light: {range: 2.5}, SpriteRenderer: {blend: Lamplight, billboard: true, size: 0.1}}
    - {name: Line, LineRenderer: {points: [[-3, 5, 0], [0, 5.2, 0], [3, 5, 0]], shape: Dash, tiling: 5}}
    - {name: Coins, from: fx/coins, at: [5, 4, 0]}
)";

/// Shows a texture in a corner of the screen, or on a plane in the world.
struct TestCanvas final : DrawListSource {
    CanvasPlacement Placement() const override { return {.toWorld = toWorld, .extent = area}; }
    void Draw(DrawList& list) override { list.AddQuad(area, kWhite, texture.get()); }

    Rect area;
    std::shared_ptr<Texture> texture;
    std::optional<Mat4> toWorld;
};

MATCHER_P(IsMostly, wanted, "") {
    const Color color = arg.ToColor();
    return glm::distance(Vec3(color.r, color.g, color.b), wanted) < 0.5f;
}

class RendererTest : public WorldTest {
protected:
    RendererTest() {
        StartWithRealContent(kShowcase);
        The<Display>().SetSize({240, 160});
        world->Provide(std::make_shared<Window>(WindowOptions{.size = {240, 160}, .isOffscreen = true}));
        The<Scenes>().LoadNow("Showcase");
        screen.texture = Find<Camera>("Spy").target = Texture::RenderTarget({16, 16});
        screen.area = {{0, 0}, {20, 20}};
        sign.texture = std::make_shared<Texture>(Image({2, 2}, {1, 1, 0}));
        sign.area = {{0, 0}, {1, 1}};
        sign.toWorld = Compose({-5, 4, 0}, Quat(1, 0, 0, 0), Vec3(1));
        for (TestCanvas* canvas : {&screen, &sign}) The<RenderScene>().canvases.Add(canvas);
    }

    void Draw() {
        RunFrames();
        The<Renderer>().DrawFrame();
        image = The<Renderer>().Screenshot();
        The<Renderer>().Finish();
    }
    Pixel At(Vec3 point) {
        const Vec3 onScreen = Find<Camera>("Eye").WorldToScreen(point);
        return image.At(static_cast<int>(onScreen.x), 159 - static_cast<int>(onScreen.y));
    }

    const Vec3 red{1, 0, 0};
    const Vec3 green{0, 1, 0};
    const Vec3 blue{0, 0, 1};
    TestCanvas screen;
    TestCanvas sign;
    Image image;
};

TEST_F(RendererTest, ATargetDrawnAtIntervalsKeepsItsPictureInBetween) {
    Find<Camera>("Spy").redrawSeconds = 5;
    Draw();
    ASSERT_THAT(image.At(10, 143), IsMostly(red));
    // Looking at nothing now, it still shows what it saw, until the interval has passed.
    Find("Spy").SetPosition({-3, 200, -0.5f});
    Draw();
    EXPECT_THAT(image.At(10, 143), IsMostly(red));
    RunSeconds(5.2f);
    Draw();
    EXPECT_THAT(image.At(10, 143), testing::Not(IsMostly(red)));
}

TEST_F(RendererTest, ATargetDrawnAtIntervalsShowsEachNewDrawingFromTheFrameAfter) {
    Find<Camera>("Spy").redrawSeconds = 5;
    Draw();
    Draw();
    ASSERT_THAT(image.At(10, 143), IsMostly(red));
    Find("Spy").SetPosition({-3, 200, -0.5f});
    RunSeconds(5.2f);
    // Drawn again in the picture that is taken now, which still shows the drawing before, so that nothing
    // waits for the new one; the frame after shows it.
    EXPECT_THAT(The<Renderer>().Screenshot().At(10, 143), IsMostly(red));
    Draw();
    EXPECT_THAT(image.At(10, 143), testing::Not(IsMostly(red)));
}

/// A see-through box on the screen.
struct TestBadge final : DrawListSource {
    CanvasPlacement Placement() const override { return {.order = 1}; }
    void Draw(DrawList& list) override {
        list.AddBox(area, {.fill = Color(0, 0, 1, 0.5f), .radius = Vec4(6)});
    }

    Rect area{{30, 30}, {90, 70}};
};

TEST_F(RendererTest, TheScreensCanvasesAreKeptWhileTheyLookTheSame) {
    TestBadge badge;
    The<RenderScene>().canvases.Add(&badge);
    Find<Camera>("Spy").redrawSeconds = 5;
    const auto drawCalls = [&] {
        RunFrames();
        The<Renderer>().DrawFrame();
        The<Renderer>().Finish();
        return The<Renderer>().Stats().drawCalls;
    };
    const Image direct = The<Renderer>().Screenshot();
    for (DrawListSource* canvas : std::initializer_list<DrawListSource*>{&screen, &badge})
        The<RenderScene>().canvases.Remove(canvas);
    drawCalls();
    const int withoutCanvases = drawCalls();
    for (DrawListSource* canvas : std::initializer_list<DrawListSource*>{&screen, &badge})
        The<RenderScene>().canvases.Add(canvas);
    EXPECT_EQ(drawCalls(), withoutCanvases + 2);
    // From the second frame that looks the same, both lie in one picture, drawn in one call.
    drawCalls();
    EXPECT_EQ(drawCalls(), withoutCanvases + 1);
    Draw();
    // Corners and middles of both canvases, and the world beside them, where the picture is not laid.
    std::vector<IVec2> pixels{{150, 80}};
    for (int x = 0; x <= 90; x += 6) {
        for (int y = 0; y <= 70; y += 5) pixels.emplace_back(x, 159 - y);
    }
    for (const IVec2& pixel : pixels) {
        const Color kept = image.At(pixel.x, pixel.y).ToColor();
        const Color drawn = direct.At(pixel.x, pixel.y).ToColor();
        EXPECT_NEAR(kept.r, drawn.r, 0.02f) << pixel.x << "," << pixel.y;
        EXPECT_NEAR(kept.g, drawn.g, 0.02f) << pixel.x << "," << pixel.y;
        EXPECT_NEAR(kept.b, drawn.b, 0.02f) << pixel.x << "," << pixel.y;
    }

    // A render target that only the kept picture shows goes on being drawn, and the picture follows it:
    // painted again where the target lies once the new drawing shows, in the frame after it is drawn, it is
    // not made anew in the frame after that.
    ASSERT_THAT(image.At(10, 143), IsMostly(red));
    Find("Spy").SetPosition({-3, 200, -0.5f});
    RunSeconds(5.2f);
    drawCalls();
    drawCalls();
    const int afterRedrawing = drawCalls();
    EXPECT_EQ(afterRedrawing, drawCalls());
    Draw();
    EXPECT_THAT(image.At(10, 143), testing::Not(IsMostly(red)));
    EXPECT_NEAR(image.At(60, 110).ToColor().b, direct.At(60, 110).ToColor().b, 0.02f);
    // And a canvas that changes shows at once.
    badge.area = {{130, 30}, {190, 70}};
    Draw();
    // The blue box has left the one pixel for the other.
    EXPECT_GT(image.At(60, 110).ToColor().r, direct.At(60, 110).ToColor().r + 0.3f);
    EXPECT_LT(image.At(160, 110).ToColor().r, direct.At(160, 110).ToColor().r - 0.3f);
    The<RenderScene>().canvases.Remove(&badge);
}

/// The badge laid from a plate, moved and faded, or drawn so as it stands.
struct TestPlate final : DrawListSource {
    CanvasPlacement Placement() const override { return {.order = 1}; }
    void Draw(DrawList& list) override {
        if (!isPlated) {
            list.AddBox(Below(Moved()), {.fill = Color(0, 0, 1, 0.5f), .radius = Vec4(6)});
            return list.AddQuad(Above(Moved()), Color(1, 0, 0, 0.5f));
        }
        list.AddPlate(plate, Compose(Vec3(offset, 0), Quat(1, 0, 0, 0), Vec3(1)), 0.5f);
    }
    Rect Moved() const { return {badge.area.min + offset, badge.area.max + offset}; }
    /// A blue box with a red strip on top, which a picture laid upside down would show at the bottom.
    static Rect Below(const Rect& area) { return {area.min, area.max - Vec2(0, 10)}; }
    static Rect Above(const Rect& area) { return {{area.min.x, area.max.y - 10}, area.max}; }

    TestBadge badge;
    Vec2 offset{100, 40};
    bool isPlated = true;
    std::shared_ptr<DrawPlate> plate = [this] {
        auto made = std::make_shared<DrawPlate>();
        made->shapes.AddBox(Below(badge.area), {.fill = Color(0, 0, 1, 1), .radius = Vec4(6)});
        made->shapes.AddQuad(Above(badge.area), Color(1, 0, 0, 1));
        made->area = {badge.area.min - 1.0f, badge.area.max + 1.0f};
        made->picture = Texture::RenderTarget(IVec2(made->area.Size()));
        return made;
    }();
};

TEST_F(RendererTest, APlateIsLaidAsItsShapesWouldBeDrawnWhereItIsMoved) {
    TestPlate plated;
    The<RenderScene>().canvases.Add(&plated);
    // The second time from the screen's kept picture.
    Draw();
    Draw();
    const Image laid = image;
    plated.isPlated = false;
    Draw();
    // Across the moved badge and its edges, and beside it.
    for (int x = 124; x <= 196; x += 4) {
        for (int y = 66; y <= 114; y += 4) {
            const Color fromPlate = laid.At(x, 159 - y).ToColor();
            const Color drawn = image.At(x, 159 - y).ToColor();
            EXPECT_NEAR(fromPlate.b, drawn.b, 0.03f) << x << "," << y;
            EXPECT_NEAR(fromPlate.r, drawn.r, 0.03f) << x << "," << y;
        }
    }
    The<RenderScene>().canvases.Remove(&plated);
}

/// A plate that shows the spy's view, as a window with a map in it that fades.
struct TargetPlate final : DrawListSource {
    CanvasPlacement Placement() const override { return {.order = 1}; }
    void Draw(DrawList& list) override { list.AddPlate(plate, Mat4(1), 1); }

    std::shared_ptr<DrawPlate> plate = std::make_shared<DrawPlate>();
};

TEST_F(RendererTest, APlateHoldsARenderTargetAsItWasDrawnUntilItIsShownAsItStands) {
    TargetPlate plated;
    plated.plate->shapes.AddQuad({{100, 60}, {140, 100}}, kWhite, screen.texture.get());
    plated.plate->area = {{99, 59}, {141, 101}};
    plated.plate->picture = Texture::RenderTarget({42, 42});
    const auto drawCalls = [&] {
        RunFrames();
        The<Renderer>().DrawFrame();
        The<Renderer>().Finish();
        return The<Renderer>().Stats().drawCalls;
    };
    const auto showPlate = [&](bool isPlated) {
        The<RenderScene>().canvases.Remove(isPlated ? static_cast<DrawListSource*>(&screen) : &plated);
        The<RenderScene>().canvases.Add(isPlated ? static_cast<DrawListSource*>(&plated) : &screen);
    };
    // The map is drawn as it stands, and then the window that holds it starts to move.
    Draw();
    ASSERT_THAT(image.At(10, 143), IsMostly(red));
    showPlate(true);
    drawCalls();

    // Looking at nothing now, it is not drawn again while only the plate shows it.
    Find("Spy").SetPosition({-3, 200, -0.5f});
    drawCalls();
    const int held = drawCalls();
    The<RenderScene>().canvases.Remove(&plated);
    drawCalls();
    EXPECT_EQ(held, drawCalls() + 1) << "more than the kept picture of the plate was drawn";
    The<RenderScene>().canvases.Add(&plated);
    Draw();
    EXPECT_THAT(image.At(120, 159 - 92), IsMostly(red));

    // Shown as it stands, it is drawn again.
    showPlate(false);
    drawCalls();
    Draw();
    EXPECT_THAT(image.At(10, 143), testing::Not(IsMostly(red)));
}

TEST_F(RendererTest, APartlyEditedTextureShowsTheNewPartAndKeepsTheRest) {
    Draw();
    ASSERT_THAT(At({-4.5f, 4.5f, 0}), IsMostly(red + green));
    // The top row turns blue; the bottom row is yellow still.
    Image& changed = sign.texture->Edit({0, 0}, {2, 1});
    changed.At(0, 0) = changed.At(1, 0) = Pixel::From({0, 0, 1});
    Draw();
    const Pixel upper = At({-4.5f, 4.75f, 0});
    const Pixel lower = At({-4.5f, 4.25f, 0});
    EXPECT_THAT(upper.b > upper.r ? upper : lower, IsMostly(blue));
    EXPECT_THAT(upper.b > upper.r ? lower : upper, IsMostly(red + green));

    // Edits that the renderer has not seen pile up; a whole new image replaces all.
    sign.texture->Edit({1, 1}, {1, 1}).At(1, 1) = Pixel::From({0, 0, 1});
    EXPECT_EQ(sign.texture->ChangedSince(sign.texture->Version() - 2)->size, IVec2(2, 2));
    sign.texture->Edit() = Image({2, 2}, {0, 1, 0});
    EXPECT_FALSE(sign.texture->ChangedSince(sign.texture->Version() - 1));
    Draw();
    EXPECT_THAT(At({-4.5f, 4.75f, 0}), IsMostly(green));
    EXPECT_THAT(At({-4.5f, 4.25f, 0}), IsMostly(green));
}

TEST_F(RendererTest, APatchedTextureKeepsTheRenderersCopyOfEachPatch) {
    sign.texture = Texture::Patched({2, 2});
    sign.texture->AddPatch({0, 0}, Image({2, 1}, {1, 0, 0}));
    Draw();
    EXPECT_THAT(At({-4.5f, 4.75f, 0}), IsMostly(red)) << "a patch laid before the first drawing";
    EXPECT_THAT(At({-4.5f, 4.25f, 0}), testing::Not(IsMostly(red)));

    sign.texture->AddPatch({0, 1}, Image({2, 1}, {0, 0, 1}));
    sign.texture->AddPatch({1, 1}, Image({1, 1}, {0, 1, 0}));
    Draw();
    EXPECT_THAT(At({-4.5f, 4.75f, 0}), IsMostly(red)) << "the texture itself no longer holds it";
    EXPECT_THAT(At({-4.7f, 4.25f, 0}), IsMostly(blue));
    EXPECT_THAT(At({-4.3f, 4.25f, 0}), IsMostly(green)) << "later patches lie over earlier ones";
}

TEST_F(RendererTest, DrawsEveryFeatureWithoutAnError) {
    Draw();
    EXPECT_THAT(At({-3, 2.3f, 0}), IsMostly(red)) << "a picture stands upright on a mesh";
    EXPECT_THAT(At({-3, 1.7f, 0}), IsMostly(blue));
    EXPECT_THAT(image.At(10, 143), IsMostly(red)) << "and so does a render target on the screen";
    EXPECT_THAT(image.At(10, 157), IsMostly(blue));
    EXPECT_THAT(At({3, 2, 0}), IsMostly(red)) << "a held item shows through a wall";
    EXPECT_THAT(At({0, 2, 0}), IsMostly(green));
    EXPECT_THAT(At({-4.5f, 4.5f, 0}), IsMostly(red + green));
    EXPECT_NE(At({0, 30, 495}), At({200, 30, 495})) << "the skyline outlasts the view distance";

    Find("Head").SetPosition({1, 2, 0});
    Find<MeshRenderer>("Puppet").SetMorphWeight("Hop", 1);
    Find<MeshRenderer>("Puppet").SetText("name", "B");
    Find<Outline>("Flag").FadeIn();
    sign.texture->Edit() = Image({4, 4}, {0, 0, 1});
    RunSeconds(0.3f);
    The<Quality>() = world->GetContent().Get<QualityPreset>("high").Get();
    The<Quality>().edgeSmoothing = true;
    The<Quality>().multisamples = 2;
    The<Quality>().renderScale = 1.5f;
    The<Quality>().textureReduction = 1;
    Draw();
    EXPECT_THAT(At({1, 3, 0}), IsMostly(green)) << "joints and morphs move the mesh";
    EXPECT_THAT(At({0, 2, 0}), testing::Not(IsMostly(green)));
    EXPECT_THAT(At({-3, 2.6f, 0}), IsMostly(red + blue)) << "the outline lies outside its mesh";
    EXPECT_THAT(At({-3, 1.7f, 0}), IsMostly(blue));
    EXPECT_THAT(At({-4.5f, 4.5f, 0}), IsMostly(blue));

    Environment::Active()->SetHour(12);
    Environment::Active()->GetLighting().lightDirection = glm::normalize(Vec3(0, 1, 0.5f));
    Draw();
    EXPECT_LT(At({3, 0.05f, -1}).r + 30, At({1.8f, 0.05f, -1}).r) << "the wall casts a shadow";

    Environment::Active()->SetHour(22);
    for (const char* preset : {"high", "low"}) {
        The<Quality>() = world->GetContent().Get<QualityPreset>(preset).Get();
        Draw();
        EXPECT_GT(At({-2, 0.05f, -1.5f}).r, At({2, 0.05f, -1.5f}).r + 40)
            << "a lamp paints a pool on " << preset;
    }
    EXPECT_THAT(Find<Camera>("Eye").Capture({30, 20}).EncodePng(), testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace varuk
