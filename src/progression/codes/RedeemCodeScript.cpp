/*
 * Takes a typed code, finds the reward entry it stands for, gives the rewards and remembers the
 * entry as redeemed. An entry has either a fixed code, which is its codeRewardId, or a template
 * from which a personal code is made. Load must run before personal codes work: it restores them
 * from the save or has RandomizeCode make them, and Save hands them back for storing.
 * OnClickSubmitCode makes the checks and GetReward pays out, with redeemedCodesList in
 * OfflineDataManager as the shared record. DisplayRedeemCodeScript shows a personal code to the
 * player.
 */
#include "progression/codes/RedeemCodeScript.h"

#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/roles/ProgressRole.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/time/DateTime.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/TextLabel.h"
#include "ui/notices/Notices.h"
#include "ui/phone/SmartphoneClaimRewardScreen.h"
#include "ui/phone/SmartphoneUIScript.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/text/LanguageText.h"
#include "world/inventory/InventoryManager.h"

namespace varuk {
namespace {

// The list holds codeRewardId values, as GetReward writes them, and not the personal codes. The
// match is exact, upper and lower case included.
bool IsRedeemed(const std::string& id) {
    const auto& redeemed = OfflineDataManager::Instance()->redeemedCodesList;
    return std::ranges::find(redeemed, id) != redeemed.end();
}

}  // namespace

void CouponCodeRewards::Describe(Type<CouponCodeRewards>& type) {
    type.Field("codeRewardId", &CouponCodeRewards::codeRewardId);
    type.Field("isRedeemCodeRandomized", &CouponCodeRewards::isRedeemCodeRandomized);
    type.Field("randomRedeemCodeTemplate", &CouponCodeRewards::randomRedeemCodeTemplate);
    type.Field("randomCodeLength", &CouponCodeRewards::randomCodeLength);
    type.Field("randomIncludeUpperCase", &CouponCodeRewards::randomIncludeUpperCase);
    type.Field("randomIncludeLowerCase", &CouponCodeRewards::randomIncludeLowerCase);
    type.Field("randomIncludeNumber", &CouponCodeRewards::randomIncludeNumber);
    type.Field("rewards", &CouponCodeRewards::rewards);
}

void RedeemCodeScript::Describe(Type<RedeemCodeScript>& type) {
    type.Base<PanelScreen>();
    type.Field("inputCode", &RedeemCodeScript::inputCode).Required();
    type.Field("rewards", &RedeemCodeScript::rewards);
    type.Field("resultPanel", &RedeemCodeScript::resultPanel).Required();
    type.Field("resultDesc", &RedeemCodeScript::resultDesc).Required();
    type.Field("successResultPanel", &RedeemCodeScript::successResultPanel);
    type.Field("successText", &RedeemCodeScript::successText);
    type.Field("successIcon", &RedeemCodeScript::successIcon);
    type.Operation("OnClickSubmitCode", &RedeemCodeScript::OnClickSubmitCode);
}
VARUK_REGISTER(RedeemCodeScript);

void RedeemCodeScript::OpenMenu() {
    if (ProgressRole::IsTutorialRunning())
        return ShowRefusal("finish-tutorial-first", {.bypassStopNotify = true});
    PanelScreen::OpenMenu();
}

void RedeemCodeScript::OnOpen() {
    inputCode->SetText("");
}

// The checks run from the code itself to the room in the bag, and the first that fails names its
// reason; up to GetReward nothing has been changed. Empty input is passed over in silence.
void RedeemCodeScript::OnClickSubmitCode() {
    const std::string typed = inputCode->Text();
    if (!GameManager::Existing() || typed.empty()) return;
    if (IsRedeemed(typed)) return ShowFailResult("redeem_fail_reason_2");

    const CouponCodeRewards* entry = nullptr;
    for (const CouponCodeRewards& each : rewards) {
        if (each.codeRewardId != typed) continue;
        // The template's own ID is no code: each player has one made for them.
        if (each.isRedeemCodeRandomized) return ShowFailResult("redeem_fail_reason_1");
        entry = &each;
        break;
    }
    if (!entry) {
        for (const CouponCodeRewards& each : rewards) {
            if (each.isRedeemCodeRandomized && !each.randomizedCode.empty() && each.randomizedCode == typed) {
                entry = &each;
                break;
            }
        }
        if (!entry) return ShowFailResult("redeem_fail_reason_1");
        // The first check looked for the typed text, but a personal code is recorded under its
        // entry's ID, so a second use is found only here.
        if (IsRedeemed(entry->codeRewardId)) return ShowFailResult("redeem_fail_reason_2");
    }

    // Only item rewards count towards room in the bag. Amounts are summed over the entry, so 2 of
    // one item and 3 of another ask for 5, and the whole reward is refused if they do not fit.
    int items = 0;
    for (const RewardData& reward : entry->rewards)
        if (reward.RewardType == RewardTypeEnum::Item) items += static_cast<int>(reward.RewardAmount);
    if (InventoryManager::Instance()->ListGlobalBagItem.CheckInventoryIsFull(items))
        return ShowFailResult("redeem_fail_reason_3");

    GetReward(*entry);
    PlaySFX("Claim Reward HP");
    inputCode->SetText("");
}

// Expects the caller to have made the checks. It enters the ID in the list before paying and saves
// last, so that one save covers both the redeemed entry and what it gave.
void RedeemCodeScript::GetReward(const CouponCodeRewards& reward) {
    OfflineDataManager::Instance()->redeemedCodesList.push_back(reward.codeRewardId);
    std::vector<ShownReward> shown;
    for (const RewardData& each : reward.rewards) {
        each.ReceiveReward(false);
        shown.push_back({each.spriteImg(), each.nameFinal()});
    }
    if (const auto phone = GameUIScreensManager::Find<SmartphoneUIScript>())
        phone->OpenClaimRewardScreen(shown);
    PlaySFX("Special Code Success");
    OfflineDataManager::Instance()->SaveAllData({.getAllData = true, .saveToCloud = true});
}

void RedeemCodeScript::ShowFailResult(const std::string& errorStringID) {
    resultDesc->SetStringID(errorStringID);
    resultPanel->OpenMenu();
    PlaySFX("Fail");
}

void RedeemCodeScript::ShowSuccessResult(const std::string& stringID, const Sprite* icon) {
    if (!successResultPanel) return;
    if (successText) successText->SetStringID(stringID);
    if (successIcon) successIcon->SetSprite(icon);
    successResultPanel->OpenMenu();
    PlaySFX("Special Code Success");
}

// An empty result means that the ID is unknown, that its code is a fixed one, or that no code has
// been made yet.
std::string RedeemCodeScript::GetRandomizedRedeemCode(const std::string& redeemCodeID) const {
    for (const CouponCodeRewards& each : rewards)
        if (each.isRedeemCodeRandomized && each.codeRewardId == redeemCodeID && !each.randomizedCode.empty())
            return each.randomizedCode;
    return {};
}

// Draws randomCodeLength characters and puts them into the template. The seed mixes the ID into
// the clock so that several entries made at the same tick do not share a stream.
void RedeemCodeScript::RandomizeCode(CouponCodeRewards& reward) {
    std::vector<std::pair<char, int>> classes;
    if (reward.randomIncludeLowerCase) classes.push_back({'a', 26});
    if (reward.randomIncludeUpperCase) classes.push_back({'A', 26});
    if (reward.randomIncludeNumber) classes.push_back({'0', 10});
    if (classes.empty()) classes.push_back({'A', 26});
    // A stream of its own, from the clock: a code differs from player to player, and making one leaves the
    // game's own draws as they would have been.
    RandomStream stream(static_cast<std::uint64_t>(DateTime::Now().Ticks()) ^
                        std::hash<std::string>{}(reward.codeRewardId));
    std::string drawn;
    for (int i = 0; i < reward.randomCodeLength; ++i) {
        // Picks a class first, then a character in it, so a small class is not drowned by a large
        // one: with lower case and numbers on, a given digit comes up about 1 time in 20 and a
        // given letter 1 in 52.
        const auto [first, count] = classes[stream.Range(0, static_cast<int>(classes.size()))];
        drawn += static_cast<char>(first + stream.Range(0, count));
    }
    std::string code = reward.randomRedeemCodeTemplate;
    // 8 is the length of the placeholder. Each placeholder gets the same drawn text, and the
    // search goes on behind it: "X-%random%" with "K7Q" becomes "X-K7Q" and resumes at 5. A
    // template without the placeholder is used as the code unchanged.
    for (std::size_t at = code.find("%random%"); at != std::string::npos;
         at = code.find("%random%", at + drawn.size()))
        code.replace(at, 8, drawn);
    reward.randomizedCode = code;
}

std::vector<RandomizedRedeemCodeSaveData> RedeemCodeScript::Save() const {
    std::vector<RandomizedRedeemCodeSaveData> saved;
    for (const CouponCodeRewards& each : rewards)
        if (each.isRedeemCodeRandomized && !each.randomizedCode.empty())
            saved.push_back({.rewardID = each.codeRewardId, .randomizedRedeemCode = each.randomizedCode});
    return saved;
}

// A saved code is kept, as the player may have seen it already; an entry without one gets its code
// now. So this has to run even when there are no records.
void RedeemCodeScript::Load(const std::vector<RandomizedRedeemCodeSaveData>& saveData) {
    for (CouponCodeRewards& each : rewards) {
        if (!each.isRedeemCodeRandomized) continue;
        const auto saved =
            std::ranges::find(saveData, each.codeRewardId, &RandomizedRedeemCodeSaveData::rewardID);
        if (saved != saveData.end()) {
            each.randomizedCode = saved->randomizedRedeemCode;
        } else {
            RandomizeCode(each);
        }
    }
}

void DisplayRedeemCodeScript::Describe(Type<DisplayRedeemCodeScript>& type) {
    type.Field("redeemCodeID", &DisplayRedeemCodeScript::redeemCodeID);
    type.Field("text", &DisplayRedeemCodeScript::text).Required();
}
VARUK_REGISTER(DisplayRedeemCodeScript);

// The text is set once, so the codes must be loaded by the time the callback runs; a later change
// would not show.
void DisplayRedeemCodeScript::OnStart() {
    GameManager::WaitUntilInitialize(this, [this] {
        if (const auto codes = GameUIScreensManager::Find<RedeemCodeScript>())
            text->SetText(codes->GetRandomizedRedeemCode(redeemCodeID));
    });
}

}  // namespace varuk
