/*
 * Starts the animations in order and gives `onDone` to the first alone, since the exchange empties
 * it; an empty span runs no callback.
 */
#include "ui/animation/AnimationGroup.h"

namespace varuk {

void OpenAll(std::span<const Handle<AnimationOpenClose>> anims, std::function<void()> onDone) {
    for (const auto& anim : anims) anim->AnimationOpen({.onDoneAnimating = std::exchange(onDone, {})});
}

void CloseAll(std::span<const Handle<AnimationOpenClose>> anims, std::function<void()> onDone) {
    for (const auto& anim : anims) anim->AnimationClose({.onDoneAnimating = std::exchange(onDone, {})});
}

}  // namespace varuk
