#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"
#include "progression/rewards/RewardData.h"
#include "world/items/ItemPrice.h"

namespace varuk {

class Button;
class CaseController;
class ImageBox;
class LanguageText;
class Sprite;

/// Rewards that share one weight of a case: a group is drawn by its weight, then one of its rewards evenly.
struct ProbabilityGroup {
    static void Describe(Type<ProbabilityGroup>& type);

    std::vector<RewardData> items;
    /// Relative to the other groups'; the weights need not add up to 100.
    float probability = 0;
    /// The group's share of the total weight, in per cent.
    float trueProbability = 0;
    std::string trueProbabilityDisplay;
    /// The weight as the last check of the case saw it.
    float cachedProbabilityForInternalEditorUse = 0;
    RarityEnum rarity = RarityEnum::Common;
};

/// What a case holds and costs. Every reward is an item with a template and a body, as the crate reveal shows
/// a copy of each won item.
class CaseConfig : public Asset {
public:
    static void Describe(Type<CaseConfig>& type);

    /// Every group's rewards, group by group; a reward listed twice is there twice.
    void BuildItemList() const;
    /// A group by its weight; -1 when no group has a positive weight.
    int SelectRandomGroupWithProbabilities() const;
    /// The sum of the weights.
    float GetTotalWeight() const;
    bool HasPositiveWeight() const;

    /// Whether `parameter[0]`, the balance, covers `multiplier` spins: 1 when it does, -3 when it falls
    /// short, -99 without a balance.
    bool CheckPurchase(int& code, float multiplier, const std::vector<float>* parameter) const;
    bool CheckPurchase(int& code, const std::vector<float>* parameter) const {
        return CheckPurchase(code, 1, parameter);
    }
    bool CheckPurchasedMoney(float val, float multiplier) const {
        return val >= ItemPrice.BuyPrice() * multiplier;
    }

    /// The limits of an edit, run as the case is loaded: a group added since the last check starts at weight
    /// 0, and a weight that changed is kept between 0 and what the other groups leave of 100.
    void ImposeLimits();

    const std::vector<RewardData>& ItemList() const { return itemList; }
    /// "{0}% {1}": the total weight, and whether it is exactly 100.
    const std::string& TotalProbabilityText() const { return _totalProbability; }

    std::string caseNameID;
    const Sprite* caseSprite = nullptr;
    varuk::ItemPrice ItemPrice;
    std::vector<RewardData> fillerItems;
    std::vector<ProbabilityGroup> probabilityGroups;
    bool isReceiveStarOnSpin = false;
    float receiveStarValue = 1;
    bool isPC = false;

protected:
    void Load(const Node& node, Reader& reader) override;
    void Validate(Validation& validation) const override;

private:
    /// Each group's share of the weights, and the total's text.
    void DisplayProbabilities();

    mutable std::vector<RewardData> itemList;
    mutable std::string _totalProbability;
    int _cachedElementsCount = 0;
    bool _elementsCountCached = false;
};

/// One card of a reel.
class CaseItemBase : public Component {
public:
    static void Describe(Type<CaseItemBase>& type);

    virtual void Setup(const Sprite* icon, const std::string& name);

    float ProbabilityInheritedFromGroup = 0;

protected:
    Handle<ImageBox> itemIcon;
    Handle<LanguageText> itemNameText;
};

/// A card that can show that its reward is owned already.
class CaseSkinItem : public CaseItemBase {
public:
    static void Describe(Type<CaseSkinItem>& type);

    using CaseItemBase::Setup;
    void Setup(bool owned);

private:
    Handle<Object> ownedObj;
};

/// A strip of reward cards that slides sideways until the picked card stops under a cursor in the middle of
/// its window. The real rewards lie shuffled among decoys; the strip only shows, and grants nothing.
class CaseOpeningVisualController : public Component {
public:
    static void Describe(Type<CaseOpeningVisualController>& type);

    void Init(const CaseConfig* config, CaseController* controller);
    /// Decoys, then the case's rewards shuffled, then decoys again.
    void PopulateTheCaseWithNewItems();
    /// Each decoy once, in order, and no spin.
    void PlaceFillerItemsStatic();
    void ClearStrip();
    /// Slides to the card of that reward of the case's list.
    void PlayCaseOpening(int selectedItemIndex);
    void PlayCaseOpening(int selectedItemIndex, float duration);
    void UpdateGridSettings();

    /// Where the strip stops for that reward: within its card, a margin from each edge.
    std::pair<float, float> LandingRange(int selectedItemIndex) const;
    int CardCount() const { return static_cast<int>(_allItemsInStrip.size()); }
    /// The reward shown on that card of the strip.
    const RewardData* CardReward(int position) const;
    float StripX() const;
    bool IsSpinning() const { return spinning.IsRunning(); }

    Event<> OnAnimationStart;
    Event<> OnAnimationComplete;

private:
    void AddCard(const RewardData& reward);

    Handle<Object> outerStrip;
    Handle<Object> innerStrip;
    float maxLandingPadding = 1;
    float animationDuration = 1.5f;
    /// The width of a card, and the gap between two.
    float cellWidth = 140;
    float spacing = 12;
    TemplateOf<CaseItemBase> templateCase;

    const CaseConfig* _caseConfig = nullptr;
    CaseController* _caseController = nullptr;
    float _itemWidth = 0;
    float _itemWidthWithPadding = 0;
    float _itemPadding = 0;
    float _stripStartingPosition = 0;
    int _startingFillerCount = 20;
    int _itemCountToFillPrecursorSection = 0;
    int _itemCountToFillEndingSection = 0;
    int _totalItemCount = 0;
    std::vector<RewardData> _items;
    /// The rewards of the case in the order of the strip.
    std::vector<int> _shuffled;
    /// For each reward of the case, its place among the shuffled ones.
    std::vector<int> _itemDictionary;
    std::vector<Handle<CaseItemBase>> _allItemsInStrip;
    std::vector<RewardData> _cardRewards;
    Tween spinning;
};

/// Picks a reward of its case: a group by weight, then one of the group's rewards evenly.
class CaseController : public Component {
public:
    static void Describe(Type<CaseController>& type);

    void Initialize();
    void SetUpCase();
    /// The reel shows the case's decoys, as a preview.
    void SetUpCasePreview();
    void Populate();
    /// The index in the case's list of the reward drawn; -1 when the case has no positive weight.
    virtual int PickItem();
    virtual void OpenCase(bool skipRandomizing);

    const CaseConfig* caseConfig = nullptr;
    RewardData SelectedItem;
    int SelectedItemIndex = -1;

protected:
    bool showLogs = false;
    Handle<CaseOpeningVisualController> caseOpeningVisualController;
};

/// A case of its own with a button that opens it: the button waits while the reel spins.
class GenericCaseController : public CaseController {
public:
    static void Describe(Type<GenericCaseController>& type);

    void OnAnimationStarted() { SetOpenButtonInteractable(false); }
    void OnAnimationCompleted() { SetOpenButtonInteractable(true); }
    void SetOpenButtonInteractable(bool interactable);
    /// The button's action.
    void OpenButton() { OpenCase(false); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Button> openButton;
};

}  // namespace varuk
