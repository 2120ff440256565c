/*
 * Checks that enum names convert both ways and that unnamed values, from just past the last to
 * both limits of int, give an empty name.
 */
#include <climits>

#include "engine/base/EnumNames.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

enum class Taste { Sweet, Salty, Hot };

TEST(EnumNamesTest, AValueWithoutANameHasAnEmptyOneAtEitherEndOfTheRange) {
    EXPECT_EQ(EnumName(Taste::Hot), "Hot");
    for (const int value : {3, 48, INT_MAX, -2, INT_MIN})
        EXPECT_EQ(EnumName(static_cast<Taste>(value)), "") << value;
    EXPECT_EQ(ParseEnum<Taste>("Salty"), Taste::Salty);
}

}  // namespace
}  // namespace varuk
