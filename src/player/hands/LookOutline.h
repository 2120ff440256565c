#pragma once

namespace varuk {

class Outline;

/// Fades the outline of what the player looks at in or out. None shows while they have hidden the HUD, and
/// hiding it takes a shown one away. Does nothing for null.
void SetLookOutline(Outline* outline, bool active);

}  // namespace varuk
