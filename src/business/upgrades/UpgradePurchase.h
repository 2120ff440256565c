#pragma once

#include <functional>

#include "engine/scene/Handle.h"

namespace varuk {

class Component;
class Object;
class Template;
struct ItemPrice;

/// What every manager of rooms and features does around a purchase and the sequence that shows it.
namespace upgrade_purchase {

/// Takes the price with the game's own notices for a missing rank or money; a refusal sounds "Duck Fail".
bool Pay(const ItemPrice& price);
/// A full save, then "Buy".
void SaveAfterPurchase();
/// Puts the player at the marker, turned its way; nothing without one.
void TeleportTo(Handle<Object> marker);
/// Hides the story's and the player's sequence objects, the HUD and the input, or brings them back.
void SetInSequence(bool isInSequence);
/// Fades to black, hides what hides during sequences and spawns the sequence into `current`, a field of
/// `owner`; nothing happens at black once the owner is gone.
void StartSequence(Component& owner, const Template& sequence, Handle<Object>& current);
/// Fades to black, brings back what was hidden, destroys `current`, then calls `then`.
void EndSequence(Component& owner, Handle<Object>& current, std::function<void()> then);

}  // namespace upgrade_purchase
}  // namespace varuk
