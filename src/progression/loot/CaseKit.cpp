/*
 * Draws a weighted reward from a case and slides a strip of cards until that reward stops in the
 * middle. Loading a case limits its weights, works out each group's share and flattens the groups
 * into one list; an index into that list is what passes from the draw to the reel. The reel
 * shuffles the rewards among decoys and keeps a table from list index to place, so a strip must be
 * populated before it can spin. Two events tell a controller when a spin starts and ends, and
 * nothing here takes money or grants a reward.
 */
#include "progression/loot/CaseKit.h"

#include <cmath>
#include <numeric>

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/physics/RigidBody.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Widget.h"
#include "ui/text/LanguageText.h"
#include "world/items/BuildItem.h"

namespace varuk {

void ProbabilityGroup::Describe(Type<ProbabilityGroup>& type) {
    type.Field("items", &ProbabilityGroup::items);
    type.Field("probability", &ProbabilityGroup::probability);
    type.Field("rarity", &ProbabilityGroup::rarity);
}

void CaseConfig::Describe(Type<CaseConfig>& type) {
    type.Field("caseNameID", &CaseConfig::caseNameID).Names(TextIds()).Required();
    type.Field("caseSprite", &CaseConfig::caseSprite);
    type.Field("ItemPrice", &CaseConfig::ItemPrice);
    type.Field("fillerItems", &CaseConfig::fillerItems);
    type.Field("probabilityGroups", &CaseConfig::probabilityGroups).Required();
    type.Field("isReceiveStarOnSpin", &CaseConfig::isReceiveStarOnSpin);
    type.Field("receiveStarValue", &CaseConfig::receiveStarValue);
    type.Field("isPC", &CaseConfig::isPC);
}
VARUK_REGISTER(CaseConfig);

// The order counts: the shares are worked out from the limited weights, and DisplayProbabilities
// ends by building the list, which copies those shares into its entries.
void CaseConfig::Load(const Node& node, Reader& reader) {
    Asset::Load(node, reader);
    ImposeLimits();
    DisplayProbabilities();
}

// The sum is taken once, before the loop, so a changed weight is measured against the weights as
// they stood at the start. With 50, 30 and 20 already recorded and the last raised to 40, the
// total is 120, so that weight may be at most 100 - 120 + 40 = 20.
void CaseConfig::ImposeLimits() {
    const int count = static_cast<int>(probabilityGroups.size());
    if (!std::exchange(_elementsCountCached, true)) _cachedElementsCount = count;
    if (count > _cachedElementsCount) probabilityGroups.back().probability = 0;
    const float total = GetTotalWeight();
    for (ProbabilityGroup& group : probabilityGroups) {
        if (group.probability == group.cachedProbabilityForInternalEditorUse) continue;
        const float most = 100 - total + group.probability;
        group.probability = std::max(0.0f, std::min(group.probability, most));
        group.cachedProbabilityForInternalEditorUse = group.probability;
    }
    _cachedElementsCount = count;
}

void CaseConfig::Validate(Validation& validation) const {
    validation.Require(HasPositiveWeight(), "no group has a positive weight");
    validation.Require(ItemPrice.BuyPrice() > 0, "a spin needs a price");
    for (const ProbabilityGroup& group : probabilityGroups) {
        validation.Require(group.probability >= 0, "a weight is below 0");
        // A group of weight 0 may be empty, as the draw skips it. A group with a weight may not,
        // since PickItem could draw it and find no reward to return.
        validation.Require(!group.items.empty() || group.probability == 0,
                           "a group that can be drawn is empty");
        for (const RewardData& reward : group.items) {
            const bool isItem =
                reward.RewardType == RewardTypeEnum::Item || reward.RewardType == RewardTypeEnum::SiLambat;
            const BuildItem* item = isItem ? GetContent().Find<BuildItem>(reward.RewardID) : nullptr;
            validation.Require(item != nullptr, "every reward must be an item: " + reward.RewardID);
            if (!item) continue;
            const Template* source = item->GetTemplate();
            validation.Require(source && source->Has(TypeOf<RigidBody>()),
                               reward.RewardID + " needs a template with a body, which the reveal shows");
        }
    }
}

void CaseConfig::DisplayProbabilities() {
    const float total = GetTotalWeight();
    for (ProbabilityGroup& group : probabilityGroups) {
        // Weights of 1 and 3 give shares of 25 and 75. When all weights are 0 the division gives
        // no finite number, and the share is stored as 0.
        const float share = group.probability / total * 100;
        group.trueProbability = std::isfinite(share) ? share : 0;
        group.trueProbabilityDisplay = fmt::format("{}%", group.trueProbability);
    }
    BuildItemList();
}

// Clears first, so it can run again whenever a reel is set up. The list is mutable because the
// controllers hold their case as const. PickItem relies on the order, group by group, to turn a
// place within a group into an index.
void CaseConfig::BuildItemList() const {
    itemList.clear();
    for (const ProbabilityGroup& group : probabilityGroups) {
        for (RewardData reward : group.items) {
            reward.ProbabilityInheritedFromGroup = group.trueProbability;
            itemList.push_back(std::move(reward));
        }
    }
}

// Also rewrites the text of the total, so a draw refreshes that text too.
float CaseConfig::GetTotalWeight() const {
    float total = 0;
    for (const ProbabilityGroup& group : probabilityGroups) total += group.probability;
    _totalProbability = fmt::format("{}% {}", total, total == 100 ? "[FULL]" : "[RELATIVE]");
    return total;
}

// Stricter than a total above 0: a weight on an empty group does not count, as there is nothing to
// draw from it.
bool CaseConfig::HasPositiveWeight() const {
    return std::ranges::any_of(probabilityGroups, [](const ProbabilityGroup& group) {
        return group.probability > 0 && !group.items.empty();
    });
}

int CaseConfig::SelectRandomGroupWithProbabilities() const {
    const float total = GetTotalWeight();
    if (!(total > 0)) {
        Log::Warning(
            "Something was wrong with the probabilities. Make sure there is at least one group with a "
            "probability. Returning -1");
        return -1;
    }
    // Below the total, never at it: the bands of the groups cover [0, total) exactly.
    float r = Random::Value() * total;
    int last = -1;
    for (int index = 0; index < std::ssize(probabilityGroups); ++index) {
        const float weight = probabilityGroups[index].probability;
        if (weight <= 0) continue;
        // With weights 50, 30 and 20 and a draw of 65, the first group leaves 15, which is below
        // 30, so the second is chosen. A draw of exactly 50 also goes to the second, since a band
        // excludes its upper end.
        if (r < weight) return index;
        r -= weight;
        last = index;
    }
    // Rounding may leave a draw a hair past the last band: it belongs to the last group with a weight.
    return last;
}

// With a price of 50 and a multiplier of 10, a balance of 500 passes with code 1 and 499 fails
// with -3. The balance is only compared here, not reduced.
bool CaseConfig::CheckPurchase(int& code, float multiplier, const std::vector<float>* parameter) const {
    if (!parameter) {
        code = -99;
        return false;
    }
    if (!parameter->empty() && !CheckPurchasedMoney((*parameter)[0], multiplier)) {
        code = -3;
        return false;
    }
    code = 1;
    return true;
}

// Cards

void CaseItemBase::Describe(Type<CaseItemBase>& type) {
    type.Field("itemIcon", &CaseItemBase::itemIcon);
    type.Field("itemNameText", &CaseItemBase::itemNameText);
}
VARUK_REGISTER(CaseItemBase);

void CaseItemBase::Setup(const Sprite* icon, const std::string& name) {
    if (itemIcon) itemIcon->SetSprite(icon);
    if (itemNameText) itemNameText->SetPlainText(name);
}

void CaseSkinItem::Describe(Type<CaseSkinItem>& type) {
    type.Base<CaseItemBase>();
    type.Field("ownedObj", &CaseSkinItem::ownedObj);
}
VARUK_REGISTER(CaseSkinItem);

void CaseSkinItem::Setup(bool owned) {
    if (ownedObj) ownedObj->SetActive(owned);
}

// The reel

void CaseOpeningVisualController::Describe(Type<CaseOpeningVisualController>& type) {
    using Self = CaseOpeningVisualController;
    type.Field("outerStrip", &Self::outerStrip).Required();
    type.Field("innerStrip", &Self::innerStrip).Required();
    type.Field("maxLandingPadding", &Self::maxLandingPadding);
    type.Field("animationDuration", &Self::animationDuration);
    type.Field("cellWidth", &Self::cellWidth);
    type.Field("spacing", &Self::spacing);
    type.Field("templateCase", &Self::templateCase).Required();
}
VARUK_REGISTER(CaseOpeningVisualController);

void CaseOpeningVisualController::Init(const CaseConfig* config, CaseController* controller) {
    _caseConfig = config;
    _caseController = controller;
    UpdateGridSettings();
}

void CaseOpeningVisualController::UpdateGridSettings() {
    _itemWidth = cellWidth;
    _itemPadding = spacing;
    _itemWidthWithPadding = cellWidth + spacing;
}

void CaseOpeningVisualController::ClearStrip() {
    // The slide is stopped before the cards go, or it would keep moving a strip that is being laid
    // out anew.
    spinning.Cancel();
    for (const auto& card : _allItemsInStrip) {
        if (card) card->GetObject().Destroy();
    }
    _allItemsInStrip.clear();
    _cardRewards.clear();
}

void CaseOpeningVisualController::AddCard(const RewardData& reward) {
    CaseItemBase& card = templateCase.Spawn({.parent = innerStrip.Get()});
    card.Setup(reward.spriteImg(), reward.nameFinal());
    card.ProbabilityInheritedFromGroup = reward.ProbabilityInheritedFromGroup;
    Widget& widget = Widget::Of(card.GetObject());
    // The size of the list before the append below is this card's index, so the card is placed
    // first. With a width of 140 and a gap of 12 the centres lie at 70, 222 and 374.
    widget.SetAnchoredPosition(
        {_itemWidth / 2 + _itemWidthWithPadding * static_cast<float>(_allItemsInStrip.size()), 0});
    _allItemsInStrip.emplace_back(&card);
    _cardRewards.push_back(reward);
}

void CaseOpeningVisualController::PopulateTheCaseWithNewItems() {
    ClearStrip();
    if (!_caseConfig) return;
    UpdateGridSettings();
    const std::vector<RewardData>& fillers = _caseConfig->fillerItems;
    _startingFillerCount = static_cast<int>(fillers.size());
    _items = _caseConfig->ItemList();
    _totalItemCount = static_cast<int>(_items.size());
    // The cards that cover half the window, plus two spare, so that no gap shows at either end of
    // the slide. A window 912 wide holds 3 steps of 152 per half, which gives 5 cards on each
    // side.
    const int padding =
        static_cast<int>(std::floor(Widget::Of(*outerStrip).Size().x * 0.5f / _itemWidthWithPadding)) + 2;
    _itemCountToFillPrecursorSection = _itemCountToFillEndingSection = padding;
    const int cards = _startingFillerCount + 2 * padding + _totalItemCount;
    const float stripWidth = _itemWidthWithPadding * static_cast<float>(cards);
    // Puts the first card after the leading padding in the middle. With 20 decoys, 30 rewards and
    // a padding of 5 there are 60 cards and a width of 9120, so the strip starts at 4560 - 70 -
    // 760 = 3730.
    _stripStartingPosition =
        stripWidth * 0.5f - _itemWidth * 0.5f - _itemWidthWithPadding * static_cast<float>(padding);
    Widget& strip = Widget::Of(*innerStrip);
    strip.SetSize({stripWidth, strip.Size().y});
    strip.SetAnchoredPosition({_stripStartingPosition, strip.AnchoredPosition().y});

    // Fisher-Yates over the case's rewards.
    _shuffled.resize(_totalItemCount);
    std::iota(_shuffled.begin(), _shuffled.end(), 0);
    for (int i = 0; i < _totalItemCount; ++i)
        std::swap(_shuffled[i], _shuffled[Random::Range(i, _totalItemCount)]);
    _itemDictionary.assign(_totalItemCount, 0);
    // The inverse of the shuffle. If the order is 2, 0, 1, then reward 2 lies at place 0, and the
    // table reads 1, 2, 0 for rewards 0, 1 and 2.
    for (int place = 0; place < _totalItemCount; ++place) _itemDictionary[_shuffled[place]] = place;

    // Decoys are picked at random and may repeat. A case without any borrows its own rewards, and
    // then only the padding stands before the shuffled ones.
    const auto filler = [&] {
        AddCard(fillers.empty() ? _items[Random::Index(_items.size())] : Random::Pick(fillers));
    };
    // The order and counts of these three loops must agree with LandingRange, which expects the
    // first shuffled reward right after the decoys and the padding.
    for (int i = 0; i < _startingFillerCount + padding; ++i) filler();
    for (int place = 0; place < _totalItemCount; ++place) AddCard(_items[_shuffled[place]]);
    for (int i = 0; i < padding; ++i) filler();
}

void CaseOpeningVisualController::PlaceFillerItemsStatic() {
    ClearStrip();
    if (!_caseConfig) return;
    UpdateGridSettings();
    for (const RewardData& reward : _caseConfig->fillerItems) AddCard(reward);
    // The last card has no gap after it: five cards take 5 * 152 - 12 = 748. Without cards this
    // would be -12, so the width is held at 0 below.
    const float stripWidth =
        _itemWidthWithPadding * static_cast<float>(_allItemsInStrip.size()) - _itemPadding;
    Widget& strip = Widget::Of(*innerStrip);
    strip.SetSize({std::max(stripWidth, 0.0f), strip.Size().y});
    strip.SetAnchoredPosition({0, strip.AnchoredPosition().y});
}

// The padding is already part of the starting position, so only the decoys and the place are
// counted. From a start of 3730 with 20 decoys, place 3 has its centre at 3730 - 152 * 23 = 234,
// and a margin of 1 gives a range from 165 to 303. An index outside the table makes at() throw.
std::pair<float, float> CaseOpeningVisualController::LandingRange(int selectedItemIndex) const {
    const int place = _itemDictionary.at(selectedItemIndex);
    const float centre =
        _stripStartingPosition - _itemWidthWithPadding * static_cast<float>(_startingFillerCount + place);
    return {centre - _itemWidth / 2 + maxLandingPadding, centre + _itemWidth / 2 - maxLandingPadding};
}

const RewardData* CaseOpeningVisualController::CardReward(int position) const {
    return position >= 0 && position < std::ssize(_cardRewards) ? &_cardRewards[position] : nullptr;
}

float CaseOpeningVisualController::StripX() const {
    return Widget::Of(*innerStrip).AnchoredPosition().x;
}

void CaseOpeningVisualController::PlayCaseOpening(int selectedItemIndex) {
    PlayCaseOpening(selectedItemIndex, animationDuration);
}

void CaseOpeningVisualController::PlayCaseOpening(int selectedItemIndex, float duration) {
    // An index outside the table, or a table still empty, ends here before the start event, so no
    // listener is left waiting for a completion.
    if (selectedItemIndex < 0 || selectedItemIndex >= std::ssize(_itemDictionary)) return;
    OnAnimationStart.Raise();
    Widget& strip = Widget::Of(*innerStrip);
    strip.SetAnchoredPosition({_stripStartingPosition, 0});
    const auto [low, high] = LandingRange(selectedItemIndex);
    const float target = Random::Range(low, high);
    const Handle<Object> moved = innerStrip;
    // The slide runs on real time, so it also moves while the lootbox screen holds the time scale
    // at 0.
    spinning = Tween::Value(this, _stripStartingPosition, target, duration,
                            [moved](float x) {
                                Widget::Of(*moved).SetAnchoredPosition({x, 0});
                            })
                   .Easing(Ease::OutQuad)
                   .RealTime()
                   .OnComplete([this] { OnAnimationComplete.Raise(); });
}

// The controller

void CaseController::Describe(Type<CaseController>& type) {
    type.Field("showLogs", &CaseController::showLogs);
    type.Field("caseConfig", &CaseController::caseConfig);
    type.Field("caseOpeningVisualController", &CaseController::caseOpeningVisualController);
}
VARUK_REGISTER(CaseController);

void CaseController::Initialize() {
    if (!caseOpeningVisualController)
        caseOpeningVisualController = GetObject().Get<CaseOpeningVisualController>();
}

void CaseController::SetUpCase() {
    if (!caseConfig) return Log::Warning("You need to assign a case config to start.");
    Initialize();
    caseConfig->BuildItemList();
    if (!caseOpeningVisualController) return;
    caseOpeningVisualController->Init(caseConfig, this);
    caseOpeningVisualController->PopulateTheCaseWithNewItems();
}

void CaseController::SetUpCasePreview() {
    if (!caseConfig) return Log::Warning("You need to assign a case config to start.");
    Initialize();
    caseConfig->BuildItemList();
    if (!caseOpeningVisualController) return;
    caseOpeningVisualController->Init(caseConfig, this);
    caseOpeningVisualController->PlaceFillerItemsStatic();
}

void CaseController::Populate() {
    if (caseOpeningVisualController) caseOpeningVisualController->PopulateTheCaseWithNewItems();
}

int CaseController::PickItem() {
    if (!caseConfig) return -1;
    const int group = caseConfig->SelectRandomGroupWithProbabilities();
    if (group < 0) return -1;
    const std::vector<RewardData>& items = caseConfig->probabilityGroups[group].items;
    if (items.empty()) return -1;
    // Held by reference, because its address gives its place in the group further down.
    const RewardData& reward = items[Random::Index(items.size())];
    if (showLogs) {
        Log::Warning("{} chosen with group probability of {}%", reward.RewardID,
                     caseConfig->probabilityGroups[group].trueProbability);
    }
    // The first entry of the same reward in the case's list.
    const std::vector<RewardData>& list = caseConfig->ItemList();
    int offset = 0;
    for (int before = 0; before < group; ++before)
        offset += static_cast<int>(caseConfig->probabilityGroups[before].items.size());
    // With three rewards in the first group, the second reward of the second group has the index 3
    // + 1 = 4. If an equal reward also stands at 1, the scan below returns 1. This index is the
    // answer when the scan finds no match, as with a list not yet built.
    const int own = offset + static_cast<int>(&reward - items.data());
    for (int index = 0; index < std::ssize(list); ++index) {
        if (list[index].RewardID == reward.RewardID && list[index].RewardType == reward.RewardType &&
            list[index].RewardAmount == reward.RewardAmount)
            return index;
    }
    return own;
}

void GenericCaseController::Describe(Type<GenericCaseController>& type) {
    type.Base<CaseController>();
    type.Field("openButton", &GenericCaseController::openButton).Required();
    type.Operation("OpenButton", &GenericCaseController::OpenButton);
    type.KeptUnplaced(
        "a case of its own draws and spins but grants nothing, so a player would see a win and get nothing; "
        "the "
        "game's crates open through LootboxController, whose reel replays what a purchase granted");
}
VARUK_REGISTER(GenericCaseController);

// SetUpCase finds the reel, so it comes before the subscriptions. They are made under this object,
// which is how OnDisable takes them back.
void GenericCaseController::OnEnable() {
    SetUpCase();
    SetOpenButtonInteractable(true);
    if (!caseOpeningVisualController) return;
    caseOpeningVisualController->OnAnimationStart.Add(this, [this] { OnAnimationStarted(); });
    caseOpeningVisualController->OnAnimationComplete.Add(this, [this] { OnAnimationCompleted(); });
}

void GenericCaseController::OnDisable() {
    if (!caseOpeningVisualController) return;
    caseOpeningVisualController->OnAnimationStart.Remove(this);
    caseOpeningVisualController->OnAnimationComplete.Remove(this);
}

void GenericCaseController::SetOpenButtonInteractable(bool interactable) {
    if (openButton) openButton->SetInteractable(interactable);
}

// The index drawn stays valid through the shuffle, because the reel translates it through its
// table. With skipRandomizing the cards already laid out are used, so the strip must have been
// populated before. After a failed draw SelectedItem keeps its earlier value while the index is
// -1.
void CaseController::OpenCase(bool skipRandomizing) {
    SelectedItemIndex = PickItem();
    if (SelectedItemIndex < 0) return;
    SelectedItem = caseConfig->ItemList()[SelectedItemIndex];
    if (!skipRandomizing) Populate();
    if (caseOpeningVisualController) caseOpeningVisualController->PlayCaseOpening(SelectedItemIndex);
}

}  // namespace varuk
