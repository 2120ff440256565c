#pragma once

#include <functional>
#include <span>

#include "ui/animation/AnimationOpenClose.h"

// Animations that play together. `onDone` runs when the first of them has ended.
namespace varuk {

void OpenAll(std::span<const Handle<AnimationOpenClose>> anims, std::function<void()> onDone = {});
void CloseAll(std::span<const Handle<AnimationOpenClose>> anims, std::function<void()> onDone = {});

}  // namespace varuk
