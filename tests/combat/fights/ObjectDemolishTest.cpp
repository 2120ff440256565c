/*
 * Hits a crate until it breaks and reads its state from which of its three child models is active.
 * Crate builds one for a given number of hits, and Look names the first active model, in the order
 * whole, cracked, broken.
 */
#include "combat/bat/ObjectDemolish.h"
#include "engine/Engine.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

class ObjectDemolishTest : public WorldTest {
protected:
    // The template passes through fmt, so doubled braces come out as single ones and the lone pair
    // takes requiredHit.
    Object& Crate(int requiredHit) {
        Start(fmt::format(R"(
- Template: crate
  ObjectDemolish: {{typeEnum: BaseballBat, requiredHit: {}, damageThresholdToHit: 10, normalObjectState: Whole,
                   halfDestructState: Cracked, destroyedState: Broken}}
  children: [{{name: Whole}}, {{name: Cracked}}, {{name: Broken}}]
)",
                          requiredHit));
        return Spawn("crate");
    }
    static std::string Look(const Object& crate) {
        for (const char* look : {"Whole", "Cracked", "Broken"})
            if (crate.Find(look)->IsActive()) return look;
        return "none";
    }
};

TEST_F(ObjectDemolishTest, CracksAtHalfTheHitsRoundedToEvenAndBreaksAtAllOfThem) {
    const struct {
        int required;
        std::vector<std::string> looks;  // after 0, 1, 2 ... hits
    } cases[] = {
        {5, {"Whole", "Whole", "Cracked", "Cracked", "Cracked", "Broken", "Broken"}},
        {3, {"Whole", "Whole", "Cracked", "Broken"}},
        {1, {"Cracked", "Broken"}},
    };
    for (const auto& c : cases) {
        Object& crate = Crate(c.required);
        auto& demolish = *crate.Get<ObjectDemolish>();
        int destroyed = 0;
        demolish.OnDestroyed.Add(&demolish, [&] { ++destroyed; });
        demolish.UpdateModelState(0);
        for (std::size_t hits = 0; hits < c.looks.size(); ++hits) {
            // Damage equal to the threshold of 10 is enough to count.
            if (hits > 0) demolish.Interacted(10);
            EXPECT_EQ(Look(crate), c.looks[hits]) << c.required << " needed, after " << hits;
        }
        // The crate of five takes a sixth hit, which must neither raise the count nor announce the
        // destruction again.
        EXPECT_EQ(demolish.CurrentHit(), c.required) << "a destroyed one counts no further";
        EXPECT_EQ(destroyed, 1);
    }
}

TEST_F(ObjectDemolishTest, AHitWithoutDamageCountsNothing) {
    Object& crate = Crate(3);
    auto& demolish = *crate.Get<ObjectDemolish>();
    demolish.Interacted(std::nullopt);
    EXPECT_EQ(demolish.CurrentHit(), 0);
    EXPECT_EQ(Look(crate), "Whole");
}

}  // namespace
}  // namespace varuk
