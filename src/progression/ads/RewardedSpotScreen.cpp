/*
 * Registers itself as the presenter of RewardedVideo, plays a timed spot when asked and reports
 * the outcome. Play starts the clock, OnFrame advances it, and both ways out, time run down or
 * closed by the player, go through End, which calls Finish once for each spot.
 */
#include "progression/ads/RewardedSpotScreen.h"

#include <cmath>

#include "core/roles/PlayerRole.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/RewardedVideo.h"
#include "engine/widgets/Slider.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

// Play and End must pass the same name, so that the cursor request made by one is the one the
// other takes back.
constexpr const char* kLockSource = "rewarded-video";

}  // namespace

void RewardedSpotScreen::Describe(Type<RewardedSpotScreen>& type) {
    type.Field("panel", &RewardedSpotScreen::panel).Required();
    type.Field("progress", &RewardedSpotScreen::progress).Required();
    type.Field("countdown", &RewardedSpotScreen::countdown).Required();
    type.Field("spotSeconds", &RewardedSpotScreen::spotSeconds);
    type.Field("star", &RewardedSpotScreen::star);
    type.State("isPlaying", &RewardedSpotScreen::isPlaying);
    type.Operation("CloseSpot", &RewardedSpotScreen::CloseSpot);
}
VARUK_REGISTER(RewardedSpotScreen);

void RewardedSpotScreen::OnCreate() {
    panel->SetActive(false);
    The<RewardedVideo>().SetPresenter(*this, [this] { Play(); });
}

void RewardedSpotScreen::Play() {
    isPlaying = true;
    played = 0;
    panel->SetActive(true);
    if (const auto player = PlayerRole::Holder()) player->SetCursor(true, kLockSource);
}

void RewardedSpotScreen::OnFrame() {
    if (!isPlaying) return;
    // Returns at once, so that a spot cancelled in its last frame is not also counted as watched.
    if (The<Input>().Action("Cancel").WasPressed()) return CloseSpot();
    played += Time::RealDelta();
    if (star) {
        star->SetLocalScale(Vec3(1 + 0.08f * std::sin(played * 7)));
        star->SetLocalEuler({0, 0, 10 * std::sin(played * 3.5f)});
    }
    progress->SetFraction(std::min(played / spotSeconds, 1.0f));
    // Rounded up, so that 0 appears only when the time is over. With 6 seconds and 2.5 played, 3.5
    // remain and the text says 4.
    const int left = static_cast<int>(std::ceil(std::max(spotSeconds - played, 0.0f)));
    countdown->SetStringIDText("ad-spot-countdown", {{"{value}", left}});
    if (played >= spotSeconds) End(true);
}

void RewardedSpotScreen::CloseSpot() {
    if (isPlaying) End(false);
}

// The screen is closed before Finish is called, so whatever the answer sets off finds isPlaying
// false and the panel hidden.
void RewardedSpotScreen::End(bool watched) {
    isPlaying = false;
    panel->SetActive(false);
    if (const auto player = PlayerRole::Holder()) player->SetCursor(false, kLockSource);
    The<RewardedVideo>().Finish(watched ? VideoResult::Watched : VideoResult::Closed);
}

}  // namespace varuk
