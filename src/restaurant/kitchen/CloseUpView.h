#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace varuk {

/// Glides the view from the player's eyes to a station's camera and back, for work done up close. The cursor
/// shows, walking and looking stop, and escape is ignored in between. `owner` keeps the delayed parts: it
/// must not be an object whose panels animate, since opening a panel cancels its object's delayed calls.
namespace CloseUpView {

constexpr float kBlendSeconds = 0.75f;

void Enter(Component& owner, Handle<Object> camera);
/// `onBack` runs once the view is the player's again, and walking and the world's prompts come back then.
void Leave(Component& owner, Handle<Object> camera, std::function<void()> onBack = {});

}  // namespace CloseUpView
}  // namespace varuk
