/*
 * Checks paintings that show a picture by number, the catalogue that loads those pictures, and
 * objects shown by a daily roll. Pictures arrive some frames after they are asked for, so the
 * tests run frames between a request and the look at its result. A painting stores its number as
 * its item properties, and the manager keeps a separate list for each painting type.
 */
#include "engine/widgets/ImageBox.h"
#include "support/SavedGameTest.h"
#include "world/decor/Paintings.h"

namespace varuk {
namespace {

class Decor : public SavedGameTest {
protected:
    void SetUp() override {
        Launch("Game", R"(
    - {name: Pictures, from: Managers/PaintingPictureManager}
    - {name: Painting, from: items/painting}
    - {name: Masterpiece, from: items/painting-legendary}
    - name: Sometimes
      DailyObjectRandomActivator: {activateRandomChance: 30, objects: {objectsToActivate: Shown, objectsToDeactivate: Hidden}}
      children: [{name: Shown}, {name: Hidden}]
    - {name: Always, DailyObjectRandomActivator: {activateRandomChance: 100}}
    - {name: Never, DailyObjectRandomActivator: {activateRandomChance: 0}}
)");
    }
};

TEST_F(Decor, APaintingReadsItsNumberAndShowsThatPictureOfItsOwnCatalogue) {
    auto& painting = Find<PaintingScript>("Painting");
    auto& pictures = *PaintingPictureManager::Instance();
    // Only a whole text that is a number counts: "3x" gives 0 and not 3. Since "2" comes first,
    // the rows after it also show that a bad text resets the number.
    for (const auto& [properties, idx] :
         std::vector<std::pair<std::string, int>>{{"2", 2}, {"abc", 0}, {"", 0}, {"3x", 0}}) {
        painting.SetItemProperties(properties);
        EXPECT_EQ(painting.PaintingIdx(), idx) << properties;
        EXPECT_EQ(painting.GetItemProperties(), std::to_string(idx)) << properties;
    }
    painting.SetItemProperties("3");
    // The number is known at once, but the sprite is still null until the picture has loaded.
    EXPECT_EQ(painting.CachedSprite(), nullptr);
    RunFrames(2);
    EXPECT_EQ(painting.CachedSprite(), pictures.GetAssetReference(PaintingTypeEnum::Basic, 3));
    EXPECT_EQ(Find("Painting/Canvas/Picture").Get<ImageBox>()->GetSprite(), painting.CachedSprite());

    // Beyond its catalogue a painting stays blank.
    auto& masterpiece = Find<PaintingScript>("Masterpiece");
    masterpiece.SetItemProperties("3");
    RunFrames(2);
    EXPECT_EQ(masterpiece.CachedSprite(), nullptr);
    EXPECT_EQ(pictures.GetAssetReference(PaintingTypeEnum::Legendary, 3), nullptr);
}

TEST_F(Decor, TheNextPictureWrapsRoundTheLoadedOnesOnly) {
    auto& pictures = *PaintingPictureManager::Instance();
    EXPECT_TRUE(pictures.GetListSprite(PaintingTypeEnum::Basic).empty());
    // With nothing loaded there is nothing to go round, and the next picture is 0.
    EXPECT_EQ(pictures.GetNextPaintingIdx(PaintingTypeEnum::Basic, 0), 0);
    std::vector<const Sprite*> all;
    // The answer comes through the callback in a later frame, so `all` must live until then and is
    // read only after the frames have run.
    pictures.GetAllSprite([&](std::vector<const Sprite*> loaded) { all = std::move(loaded); });
    RunFrames(3);
    ASSERT_EQ(all.size(), 6U);
    EXPECT_EQ(pictures.GetNextPaintingIdx(PaintingTypeEnum::Basic, 2), 3);
    EXPECT_EQ(pictures.GetNextPaintingIdx(PaintingTypeEnum::Basic, 3), 0);
    EXPECT_EQ(pictures.GetNextPaintingIdx(PaintingTypeEnum::Legendary, 1), 0);
    // The six pictures are four basic ones followed by two legendary ones, so legendary number 1
    // is at index 4 + 1 = 5.
    EXPECT_EQ(pictures.GetPaintingSprite(PaintingTypeEnum::Legendary, 1), all[5]);
    pictures.ReleaseAllPictures();
    EXPECT_TRUE(pictures.GetListSprite(PaintingTypeEnum::Legendary).empty());

    auto& painting = Find<PaintingScript>("Painting");
    painting.SetItemProperties("3");
    painting.ShowNextPicture();
    RunFrames(4);
    EXPECT_EQ(painting.GetItemProperties(), "0");
}

TEST_F(Decor, TheDailyObjectsShowOnAShareOfTheRolls) {
    auto& daily = Find<DailyObjectRandomActivator>("Sometimes");
    int shown = 0;
    for (int roll = 0; roll < 400; ++roll) {
        daily.RollRandom();
        EXPECT_EQ(Find("Shown").IsActiveSelf(), daily.IsShown());
        EXPECT_NE(Find("Hidden").IsActiveSelf(), daily.IsShown());
        shown += daily.IsShown();
    }
    // A chance of 30 in 100 gives 120 of 400 rolls on average, with a standard deviation of about
    // 9, so a margin of 40 hardly ever fails by chance.
    EXPECT_NEAR(shown, 120, 40);
    for (int roll = 0; roll < 100; ++roll) {
        Find<DailyObjectRandomActivator>("Always").RollRandom();
        Find<DailyObjectRandomActivator>("Never").RollRandom();
        // Chances of 100 and 0 must hold on every roll, so the first miss ends the test.
        ASSERT_TRUE(Find<DailyObjectRandomActivator>("Always").IsShown());
        ASSERT_FALSE(Find<DailyObjectRandomActivator>("Never").IsShown());
    }
}

}  // namespace
}  // namespace varuk
