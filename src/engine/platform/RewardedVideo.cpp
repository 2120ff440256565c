/*
 * Holds one request and its outcome until the next Input phase, so that the answer never arrives
 * inside Show or Finish. A vanished presenter ends a playing spot as closed.
 */
#include "engine/platform/RewardedVideo.h"

namespace varuk {

void RewardedVideo::SetPresenter(const Lifetime& owner, std::function<void()> play) {
    Finish(VideoResult::Closed);
    presenter = owner.LifetimeKey();
    present = std::move(play);
}

void RewardedVideo::Finish(VideoResult result) {
    if (IsPlaying()) outcome = result;
}

void RewardedVideo::Show(const Lifetime* owner, std::function<void(VideoResult)> done) {
    // If a request was already there, its spot or outcome serves the new one, and nothing is
    // started twice.
    if (std::exchange(request, Request{(owner ? owner : this)->LifetimeKey(), std::move(done)})) return;
    if (IsReady()) return present();
    Finish(VideoResult::Unavailable);
}

void RewardedVideo::Run(Phase phase) {
    if (phase != Phase::Input) return;
    if (!IsReady()) Finish(VideoResult::Closed);
    if (!outcome) return;
    // Both fields are emptied before the callback runs, so it may call Show again at once.
    const VideoResult result = *std::exchange(outcome, std::nullopt);
    const Request answered = *std::exchange(request, std::nullopt);
    if (answered.owner.IsAlive()) Guarded(this, [&] { answered.done(result); });
}

}  // namespace varuk
