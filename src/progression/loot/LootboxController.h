#pragma once

#include <string_view>
#include <vector>

#include "core/pools/PooledComponent.h"
#include "progression/loot/CaseKit.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class AnimationOpenClose;
class Button;
class BuildItem;
class ImageBox;
class LanguageText;
class LootboxSequenceScript;
class OpenClosePopUp;
class TextLabel;

/// The won item of a reel reveal: its picture and name, or what a second copy is worth.
class ClaimPanel : public PanelScreen {
public:
    static void Describe(Type<ClaimPanel>& type);

    void Setup(const RewardData& item, bool isNew, bool showBtn);
    void ClaimItem();

private:
    Handle<ImageBox> iconImage;
    Handle<LanguageText> itemNameText;
    Handle<TextLabel> duplicateText;
    Handle<ImageBox> _duplicateCurrency;
    Handle<AnimationOpenClose> duplicateAnime;
    Handle<Object> additionalText;
    /// Shown for an epic or legendary win.
    Handle<Object> animationEffect;
    Handle<Object> _btn;
};

/// Buys loot boxes of the chosen case, one or ten at a time: it checks the bag and the balance, draws,
/// grants at once, charges, saves and plays the crate reveal, at whose end the delivered winnings drop.
class LootboxController : public CaseController {
public:
    static void Describe(Type<LootboxController>& type);

    /// The confirmed purchase of that many spins.
    void TryBuy(int val);
    /// The spin itself, without the checks. A free one charges nothing.
    void TrySpin(int val, bool free = false);
    /// Draws, grants, charges and starts the reveal.
    void SetUpSpinLootboxAmount(int val, bool free = false);
    /// Draws that many rewards, without the reel.
    void OpenCaseWithCutscene(int amount, float dur);
    /// Fills the confirmation of one or of ten spins, and opens it.
    void BuySpinOnClick(bool onlyOne);
    void BuyOneOnClick() { BuySpinOnClick(true); }
    void BuyTenOnClick() { BuySpinOnClick(false); }
    /// The confirmation's button: it closes, and the purchase goes ahead.
    void ConfirmOne();
    void ConfirmTen();
    void SetTipsInfo();
    /// The contents of the case, group by group.
    void CreateInfoList();
    /// The end of the reveal: back to the paused shop.
    void ReturnBack();
    bool CheckItemNew(const RewardData&) const { return true; }
    const BuildItem* GetItemData(const RewardData& reward) const;
    void OpenCase(bool skipRandomizing) override;
    /// Draws as `OpenCaseWithCutscene` does, then spins the reel to the first over `dur` seconds.
    void OpenCase(int amount, float dur);
    /// The open button: the reel spins to each win of the last purchase of the shown case in turn, and the
    /// claim panel shows each. It draws nothing and grants nothing, as the purchase granted all already.
    void RevealOnReel();
    /// Whether there is a purchase of the shown case to reveal, and nothing is playing.
    bool CanRevealOnReel() const;
    /// The reel shows the case's decoys again, and the open button says whether it can reveal.
    void ShowPreview();
    void EvaluateCaseAvailability();
    void SetOpenButtonInteractable(bool value);

    const std::vector<RewardData>& SelectedItems() const { return _selectedItems; }
    bool IsRevealing() const { return isRevealing; }
    bool IsReelRevealing() const { return isReelRevealing; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimationStart();
    void OnAnimationComplete();
    void ShowIdleLayout();
    Handle<LootboxSequenceScript> Sequence() const;
    /// Why that many spins of the chosen case cannot be bought now, or nothing.
    std::string_view RefusalOf(int val) const;

    Handle<Button> openButton;
    Handle<ClaimPanel> claimPanel;
    Handle<OpenClosePopUp> buyPanel;
    Handle<OpenClosePopUp> buyPanel2;
    float delayShowWinDuration = 0.5f;
    Handle<Object> blackBG;
    Handle<Object> spinBtn;
    Handle<Object> spinBtn2;
    Handle<Object> contentBtn;
    Handle<Object> pointer;
    Handle<Object> blocker;
    Handle<AnimationOpenClose> focusObj;
    TemplateOf<CaseItemBase> infoTemplateCase;
    Handle<Object> infoParent;
    PooledComponent<CaseItemBase> _poolInfoTemplate;
    bool canSpinAmount = true;
    bool isEnterInventory = true;
    Handle<LanguageText> tipsText;
    Handle<Object> parentCanvas;

    int _maxAmount = 0;
    int _currentIndex = 0;
    std::vector<int> _selectedIndexes;
    std::vector<bool> _isNewItems;
    std::vector<RewardData> _selectedItems;
    /// The case whose rewards the picks index.
    const CaseConfig* _picksCase = nullptr;
    bool isRevealing = false;
    bool isReelRevealing = false;
};

}  // namespace varuk
