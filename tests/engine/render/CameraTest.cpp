/*
 * Checks the mapping between world and screen points, the choice of the main camera and the blends
 * of a director. The fixture sizes the display to 800 by 400 before it loads the scene, and the
 * expected pixels rest on that size. Dialogue, Slow and Shy start inactive, so the director stays
 * out of the way until the last test wakes them one after another.
 */
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDirector.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

class CameraTest : public WorldTest {
protected:
    CameraTest() {
        Start(R"(
- Scene: Set
  objects:
    - {name: Eye, at: [1, 2, 3], turn: 90, Camera: {fieldOfView: 90}}
    - {name: Hands, Camera: {depth: 5, clear: Depth}}
    - {name: Map, at: [0, 10, 0], turn: [90, 0, 0], Camera: {depth: -1, orthographic: true, orthographicSize: 4}}
    - {name: Dialogue, active: false, Camera: {}, CameraDirector: {defaultBlend: 2, ease: Linear, blends: {Cut: 0, Slow: 1}}}
    - {name: Rest, VirtualCamera: {fieldOfView: 60}}
    - {name: Slow, active: false, at: [10, 0, 0], VirtualCamera: {fieldOfView: 40}}
    - {name: Shy, active: false, at: [0, 0, 9], VirtualCamera: {priority: 1}}
)");
        The<Display>().SetSize({800, 400});
        The<Scenes>().LoadNow("Set");
    }
};

TEST_F(CameraTest, ScreenPointsHaveXRightAndYUpWithinTheViewport) {
    // With 90 degrees over 400 pixels of height, a metre is 20 pixels at 10 m ahead. The point
    // lies 10 m right and 5 m up, so x = 400 + 200 and y = 200 + 100, while z is the distance
    // ahead.
    Camera& camera = Find<Camera>("Eye");
    // It looks along +X, so -Z is to its right.
    EXPECT_THAT(camera.WorldToScreen({11, 7, -7}), IsNear(Vec3(600, 300, 10), 0.01f));
    EXPECT_LT(camera.WorldToScreen({0, 2, 3}).z, 0);

    // The right half has its middle at x = 600 and keeps the full height, hence the scale: 600 +
    // 200 = 800.
    camera.viewport = {0.5f, 0, 0.5f, 1};
    EXPECT_THAT(camera.WorldToScreen({11, 7, -7}), IsNear(Vec3(800, 300, 10), 0.01f));
}

TEST_F(CameraTest, RaysAndTheDrawnProjectionAgreeWithScreenPoints) {
    for (const char* name : {"Eye", "Map"}) {
        const Camera& camera = Find<Camera>(name);
        const Vec3 point = camera.ScreenRay({100, 350}).At(6);
        EXPECT_THAT(Vec2(camera.WorldToScreen(point)), IsNear(Vec2(100, 350), 0.05f)) << name;
        // The same pixel in clip space is 100 / 400 - 1 = -0.75 across and 350 / 200 - 1 = 0.75
        // up.
        const Vec4 clip = camera.GetViewpoint().ViewProjection() * Vec4(point, 1);
        EXPECT_THAT(Vec2(clip) / clip.w, IsNear(Vec2(-0.75f, 0.75f), 0.001f)) << name;
    }
    EXPECT_THAT(Find<Camera>("Map").ScreenRay({0, 0}).direction, IsNear(-kUp, 0.001f));
}

TEST_F(CameraTest, MainIsTheTaggedOneElseTheTopmostThatDrawsTheWorld) {
    EXPECT_EQ(Camera::Main(), &Find<Camera>("Eye"));
    Find("Map").SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &Find<Camera>("Map"));
    // Hands stays active and has the highest depth, but it clears depth alone and does not count
    // as main.
    Find("Map").SetActive(false);
    Find("Eye").SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, DirectorBlendsByTheTargetsNameEvenWhilePaused) {
    const Camera& camera = Find<Camera>("Dialogue");
    Find("Dialogue").SetActive(true);
    // Shy must not take the camera from Rest with its priority of 1, or z would be 9.
    Find("Shy").SetActive(true);
    Time::SetScale(0);
    RunFrames();
    EXPECT_THAT(camera.Position(), IsNear(Vec3(0), 0.001f));

    Find("Slow").SetActive(true);
    // Half a second of the 1 s listed for Slow: x is halfway from 0 to 10, the field of view
    // halfway from 60 to 40.
    RunFrames(30);
    EXPECT_NEAR(camera.Position().x, 5, 0.01f);
    EXPECT_NEAR(camera.fieldOfView, 50, 0.1f);

    // Cut short, the way back starts where the camera stands and takes the default time.
    Find("Slow").SetActive(false);
    // One second of the default two, so half the way from x = 5 back to 0.
    RunFrames(60);
    EXPECT_NEAR(camera.Position().x, 2.5f, 0.01f);

    // The same virtual camera under another name now blends in 0 s, so one frame is enough.
    Find("Slow").SetName("Cut");
    Find("Cut").SetActive(true);
    RunFrames();
    EXPECT_NEAR(camera.Position().x, 10, 0.001f);

    Find("Cut").Destroy();
    RunSeconds(2.1f);
    EXPECT_NEAR(camera.Position().x, 0, 0.001f);
    EXPECT_FALSE(Find<CameraDirector>("Dialogue").IsBlending());
}

}  // namespace
}  // namespace varuk
