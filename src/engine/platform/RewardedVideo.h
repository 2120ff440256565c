#pragma once

#include <functional>
#include <optional>

#include "engine/scene/World.h"

namespace varuk {

enum class VideoResult { Watched, Closed, Unavailable };

/// Stands between whoever offers a reward and the screen that plays the spot.
class RewardedVideo : public Service {
public:
    /// `play` shows a spot, and leads to a call of `Finish`. If the owner goes first, that counts as closed.
    void SetPresenter(const Lifetime& owner, std::function<void()> play);
    void Finish(VideoResult result);

    bool IsReady() const { return presenter.IsAlive(); }
    bool IsPlaying() const { return request && !outcome; }
    /// `done` is called once, in a later frame. Asking again before that takes over the spot and its answer.
    void Show(const Lifetime* owner, std::function<void(VideoResult)> done);

private:
    struct Request {
        Lifetime::Key owner;
        std::function<void(VideoResult)> done;
    };

    void Run(Phase phase) override;

    Lifetime::Key presenter;
    std::function<void()> present;
    std::optional<Request> request;
    std::optional<VideoResult> outcome;
};

}  // namespace varuk
