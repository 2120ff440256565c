#include <filesystem>
#include <fstream>

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "player/hub/PlayerScript.h"
#include "support/Playthrough.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/photo/PhotoMode.h"

namespace varuk {
namespace {

/// The pictures in the album, each as its bytes.
std::vector<std::string> Album(const std::filesystem::path& pictures) {
    std::vector<std::string> found;
    const auto album = pictures / PhotoModeScript::kAlbum;
    if (!std::filesystem::is_directory(album)) return found;
    for (const auto& entry : std::filesystem::directory_iterator(album)) {
        if (entry.path().extension() != ".png") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        found.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return found;
}

/// The width and height in a PNG's header, or nothing when it is not a PNG.
std::optional<IVec2> PngSize(const std::string& png) {
    if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || png.compare(12, 4, "IHDR") != 0)
        return {};
    const auto word = [&](std::size_t at) {
        int value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value * 256 + static_cast<unsigned char>(png[at + i]);
        return value;
    };
    return IVec2(word(16), word(20));
}

class PhotoMode : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    PhotoMode() { options.touch = GetParam(); }

    void Open() {
        Do(GetParam() ? "tap Photo Button" : "key p");
        Do("wait 0.6");
        ASSERT_TRUE(GameUIScreensManager::Instance()->IsOpen("photo-mode"));
    }
    void Snap() {
        Do(GetParam() ? "tap Controls/Capture" : "key space");
        Do("wait 1.5");
    }
    void Close() {
        Do(GetParam() ? "tap Controls/Close" : "key escape");
        Do("wait 0.8");
        ASSERT_FALSE(GameUIScreensManager::Instance()->IsAnyOpen());
    }
    static Object& PhotoCamera() { return PlayerScript::Instance()->photoCamera->GetObject(); }
    static Vec3 Eyes() { return PlayerScript::Instance()->playerCamera->GetObject().Position(); }
};

TEST_P(PhotoMode, APictureOfTheViewGoesIntoTheAlbumAndTheCameraStaysNearThePlayer) {
    options.picturesDir = folder / "pictures";
    StartInTown();
    Do("walk 5 0 1");
    Do("face 20 1.7 1");
    const bool cursorWasLocked = The<Display>().IsCursorLocked();
    Open();
    EXPECT_TRUE(PhotoCamera().IsActive());
    EXPECT_TRUE(GetParam() || The<Display>().IsCursorLocked());
    EXPECT_FALSE(Sees("Rank"));

    const Vec3 start = PhotoCamera().Position();
    WalkForward(2);
    EXPECT_NEAR(glm::distance(PhotoCamera().Position(), start), 6, 0.5f);
    WalkForward(4);
    const Vec3 away = PhotoCamera().Position() - Eyes();
    EXPECT_NEAR(glm::length(Vec2(away.x, away.z)), 10, 0.05f);

    // A screenshot makes the world a renderer, as a window would; without one a picture is one plain colour.
    Do(fmt::format("shot {}", folder / "screen.png"));
    Snap();
    Snap();
    EXPECT_TRUE(Sees("Photo saved to the album"));
    const std::vector<std::string> pictures = Album(folder / "pictures");
    ASSERT_EQ(pictures.size(), 2U);
    for (const std::string& png : pictures) {
        EXPECT_EQ(PngSize(png), The<Display>().Size());
        // The street, not one plain colour.
        EXPECT_GT(png.size(), 100'000U);
    }
    // Two pictures in a row leave one movement, as fast as before.
    const Vec3 before = PhotoCamera().Position();
    Do(GetParam() ? "drag 900 300 700 300" : "key s 1");
    EXPECT_LT(glm::distance(PhotoCamera().Position(), before), 3.5f);

    Close();
    EXPECT_FALSE(PhotoCamera().IsActive());
    EXPECT_EQ(The<Display>().IsCursorLocked(), cursorWasLocked);
    EXPECT_TRUE(Sees("Rank"));
}

TEST_P(PhotoMode, AnAlbumThatCannotBeWrittenSaysSoAndPhotoModeGoesOn) {
    // A file where the pictures' folder should be.
    options.picturesDir = folder / "pictures";
    std::ofstream(folder / "pictures") << "not a folder";
    StartInTown();
    Open();
    Snap();
    EXPECT_TRUE(Sees("The photo could not be saved"));
    EXPECT_TRUE(GameUIScreensManager::Instance()->IsOpen("photo-mode"));
    EXPECT_TRUE(World::Current().FindAll<PhotoModeScript>().at(0)->IsMoving());
    Close();
}

TEST_P(PhotoMode, ClosedDuringTheFlashItTakesNoPictureAndStaysClosed) {
    options.picturesDir = folder / "pictures";
    StartInTown();
    Open();
    Do(GetParam() ? "tap Controls/Capture" : "key space");
    // The phone's back key, as the buttons hide while the flash plays.
    Do("key escape");
    Do("wait 1.5");
    EXPECT_FALSE(GameUIScreensManager::Instance()->IsAnyOpen());
    EXPECT_TRUE(Album(options.picturesDir).empty());
    EXPECT_FALSE(World::Current().FindAll<PhotoModeScript>(Search::IncludeInactive).at(0)->IsMoving());
    EXPECT_FALSE(PhotoCamera().IsActive());

    // And the next visit takes its picture as ever.
    Open();
    Snap();
    EXPECT_EQ(Album(options.picturesDir).size(), 1U);
    Close();
}

INSTANTIATE_TEST_SUITE_P(ByTouchAndMouse, PhotoMode, testing::Bool());

}  // namespace
}  // namespace varuk
