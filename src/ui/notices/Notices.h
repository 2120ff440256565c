#pragma once

#include "core/texts/SubstituteText.h"

// The short ways to tell the player something. Each goes to the scene's `PopupTextManager`.
namespace varuk {

class Sprite;
enum class MoneyType;

enum class PopUpType { Default, PermanentNormal, PermanentWarning, Warning };

struct NoticeOptions {
    /// For both lines.
    Substitutes substitutes = {};
    /// Shows it although the HUD is hidden, as it is behind every open screen.
    bool bypassStopNotify = false;
    /// A second line.
    std::string subtextID = {};
    const Sprite* icon = nullptr;
    /// Seconds in view, between sliding in and sliding out.
    float duration = 3;
    /// Off when the two lines are texts in themselves, and no IDs.
    bool useTextID = true;
    PopUpType type = PopUpType::Default;
};

/// Queues a banner at the top of the screen: `ShowNotice("day-number", {{{"{value}", 3}}})`.
void ShowNotice(std::string_view textID, NoticeOptions options = {});
/// Takes a banner down: out of the queue, or sliding out if it shows.
void WithdrawNotice(std::string_view textID);
/// The same with the sound of a refusal.
void ShowRefusal(std::string_view textID, NoticeOptions options = {});
/// A refusal from inside an open screen, where any other would be dropped.
void ShowRefusalInScreen(std::string_view textID, Substitutes substitutes = {});
/// Queues a short text at the left edge, with a chime.
void ShowLeftText(std::string_view textID, Substitutes substitutes = {});

/// As the amount of a gain, shows its icon alone.
inline constexpr float kNoAmount = -1;

/// Lets an icon rise from the bottom of the screen.
void ShowGain(const Sprite* icon, float amount = kNoAmount);
void ShowGain(MoneyType currency, float amount);

}  // namespace varuk
