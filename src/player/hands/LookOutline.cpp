/*
 * Fades an outline in or out, and while it is shown keeps a listener on the player's F1 toggle
 * that fades it out again.
 */
#include "player/hands/LookOutline.h"

#include "engine/render/Outline.h"
#include "player/hub/PlayerScript.h"

namespace varuk {

void SetLookOutline(Outline* outline, bool active) {
    if (!outline) return;
    const auto player = PlayerScript::Existing();
    // Removed on each call, so that showing the same outline twice does not leave two listeners.
    if (player) player->OnF1Toggle.Remove(outline);
    if (!active) return outline->FadeOut();
    if (player && !player->IsF1ObjActive()) return;

    outline->FadeIn();
    if (player) player->OnF1Toggle.Add(outline, [outline] { SetLookOutline(outline, false); });
}

}  // namespace varuk
