#pragma once

#include <optional>

namespace varuk {

class ObjectPlacer;
class PickablesScript;

/// What the hands have the HUD show. Each does nothing where there is no HUD.
namespace HandsHud {

/// The name of an item that could be picked up, and the mark for that; null for none.
void ShowLookedAt(const PickablesScript* pickable);
void ShowHold(std::optional<float> progress);
/// The name, buttons and hints that go with the item in the selected slot; null for none.
void ShowHeld(const PickablesScript* pickable);
void ShowPlacing(const ObjectPlacer& placer);

}  // namespace HandsHud
}  // namespace varuk
