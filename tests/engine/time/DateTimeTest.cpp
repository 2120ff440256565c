/*
 * Parses ISO text into DateTime values and checks their ticks, added seconds, formatted text and
 * the input that is refused.
 */
#include <gtest/gtest.h>

#include "engine/time/DateTime.h"

namespace varuk {
namespace {

TEST(DateTimeTest, CountsTicksFromYearOneAndFormatsInvariantly) {
    EXPECT_EQ(DateTime::FromIso("1970-01-01")->Ticks(), 621'355'968'000'000'000);
    const DateTime moment = *DateTime::FromIso("2025-03-05T14:07:09Z");
    EXPECT_EQ(moment.Format("dd/MM/yyyy HH':'mm':'ss tt"), "05/03/2025 14:07:09 PM");
    // Ten hours after 14:07 is past midnight, so the day moves on; the quoted 'dd' comes out as
    // letters.
    EXPECT_EQ(moment.PlusSeconds(10 * 3600).Format("'dd' dd-MM-yyyy HH tt"), "dd 06-03-2025 00 AM");
}

TEST(DateTimeTest, RefusesWhatIsNoDate) {
    for (const char* text : {"", "today", "2025-02-29", "2025-13-01", "2025-03-05T24:00", "2025-3-5",
                             "0000-01-01", "2025-03-05T14:07:0x"}) {
        EXPECT_FALSE(DateTime::FromIso(text)) << text;
    }
}

}  // namespace
}  // namespace varuk
