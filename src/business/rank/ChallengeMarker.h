#pragma once

#include <string_view>

// The player's marked target, while it is a set of challenges rather than a place.
namespace varuk {

/// Marks the challenges of that ID, such as `GameHud::kRankChallengeID`, in place of any other target.
void MarkChallenges(std::string_view markedID);
/// Forgets the marked target, whatever it was.
void ClearMarkedTarget();
bool IsMarked(std::string_view markedID);
/// Shows the saved target on the HUD again when it is a set of challenges, as a scene starts.
void ShowMarkedChallenges();

}  // namespace varuk
