/*
 * Runs the game to check that preferences and cloud text outlive a restart, and that the clock and
 * language follow the chosen options.
 */
#include "engine/platform/CloudSave.h"
#include "engine/platform/Host.h"
#include "engine/platform/Preferences.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

using StartUp = Playthrough;

TEST_F(StartUp, WhatWasStoredIsThereAfterARestart) {
    UseCloud();
    Do("wait 0.1");
    The<Preferences>().SetInt("visits", 2);
    The<CloudSave>().SetText("note", "sambal");
    The<CloudSave>().Synchronize();
    Do("wait 0.1");

    Restart();
    EXPECT_EQ(The<Preferences>().GetInt("visits"), 2);
    The<CloudSave>().Synchronize();
    WaitUntil([] { return The<CloudSave>().GetText("note") == "sambal"; }, 1);
}

TEST_F(StartUp, TheDateAndLanguageAreThoseAskedFor) {
    options.now = DateTime::FromIso("2024-02-28T23:59:59");
    options.locale = "id_ID.UTF-8";
    // 23:59:59 plus 1.5 seconds passes midnight, and 2024 is a leap year, so February 29 follows
    // rather than March 1.
    Do("wait 1.5");
    EXPECT_EQ(DateTime::Now().ToIso(), "2024-02-29T00:00:00");
    EXPECT_EQ(The<Host>().Language(), "id");
}

}  // namespace
}  // namespace varuk
