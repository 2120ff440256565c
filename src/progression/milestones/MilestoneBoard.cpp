/*
 * Runs the milestone board and the two paged screens reached around it, lifetime figures and an
 * album of memories. The trigger opens the hub screen by its key, and the hub only makes its three
 * buttons pressable. The figures screen reads the lifetime totals afresh at each opening and
 * starts again on page 1. The album keeps its place in _memoryPage: the next and previous
 * operations move it within the list, then refresh the buttons and the shown entry from it.
 */
#include "progression/milestones/MilestoneBoard.h"

#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageBox.h"
#include "progression/stats/StatTrackingSystem.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void TriggerInteractionMilestoneBoard::Describe(Type<TriggerInteractionMilestoneBoard>& type) {
    type.Base<TriggerEventBaseClass>();
}
VARUK_REGISTER(TriggerInteractionMilestoneBoard);

void TriggerInteractionMilestoneBoard::Execute() {
    TriggerEventBaseClass::Execute();
    GameUIScreensManager::Instance()->OpenScreen("milestone-board");
}

void MilestoneBoardUIScript::Describe(Type<MilestoneBoardUIScript>& type) {
    type.Base<PanelScreen>();
    type.Field("memoriesButton", &MilestoneBoardUIScript::memoriesButton).Required();
    type.Field("statisticButton", &MilestoneBoardUIScript::statisticButton).Required();
    type.Field("achievementButton", &MilestoneBoardUIScript::achievementButton).Required();
}
VARUK_REGISTER(MilestoneBoardUIScript);

void MilestoneBoardUIScript::OnStart() {
    // The three handles are used without a check, which is why Describe marks them as required.
    for (const auto& button : {memoriesButton, statisticButton, achievementButton})
        button->SetInteractable(true);
}

void StatisticUIScript::Describe(Type<StatisticUIScript>& type) {
    type.Base<PanelScreen>();
    type.Field("totalCust", &StatisticUIScript::totalCust).Required();
    // Optional, unlike its neighbours, so Initialize tests this handle before writing to it.
    type.Field("totalClothes", &StatisticUIScript::totalClothes);
    type.Field("totalMoney", &StatisticUIScript::totalMoney).Required();
    type.Field("totalTips", &StatisticUIScript::totalTips).Required();
    type.Field("nextButton", &StatisticUIScript::nextButton).Required();
    type.Field("prevButton", &StatisticUIScript::prevButton).Required();
    type.Field("nextIcons", &StatisticUIScript::nextIcons).Required();
    type.Field("prevIcons", &StatisticUIScript::prevIcons).Required();
    type.Field("pages", &StatisticUIScript::pages).Required();
    type.Operation("UpdateButton", &StatisticUIScript::UpdateButton);
}
VARUK_REGISTER(StatisticUIScript);

// Runs on each opening through OnOpen, so the figures are current and the page left open last time
// is forgotten.
void StatisticUIScript::Initialize() {
    // Comes before the early return so that the page and arrows are set up even when there are no
    // statistics to show.
    UpdateButton(1);
    const auto stats = StatTrackingSystem::Existing();
    if (!stats) return;
    const float customers = stats->GetTotalStatValue(StatTypeEnum::CustomersServed);
    totalCust->SetPlainText(fmt::format("{}", customers));
    if (totalClothes) totalClothes->SetPlainText(fmt::format("{}", customers));
    // Formats an amount as Kp with its currency name and without decimals, so that both money
    // lines read alike.
    const auto kp = [](float value) {
        return GameManager::Instance()->GetFormattedCurrency(
            MoneyType::Kp, value, {.includeCurrencyName = true, .roundToNoDecimals = true});
    };
    totalMoney->SetPlainText(kp(stats->GetTotalStatValue(StatTypeEnum::MoneyGained)));
    totalTips->SetPlainText(kp(stats->GetTotalStatValue(StatTypeEnum::TipGained)));
}

// Green marks the arrow that can be pressed and grey the one that cannot: on page 1 next is green
// and previous grey, on page 2 the reverse.
void StatisticUIScript::UpdateButton(int idx) {
    if (idx != 1 && idx != 2) return;
    constexpr Color grey{74 / 255.0f, 74 / 255.0f, 74 / 255.0f, 1};
    constexpr Color green{57 / 255.0f, 181 / 255.0f, 74 / 255.0f, 1};
    const auto paint = [](const std::vector<Handle<ImageBox>>& icons, Color color) {
        for (const auto& icon : icons) icon->SetColor(color);
        // The second icon of an arrow keeps the hue but becomes about a third opaque (84 of 255).
        // This must follow the loop, which has just painted it fully opaque.
        if (icons.size() > 1) icons[1]->SetColor({color.r, color.g, color.b, 84 / 255.0f});
    };
    const bool first = idx == 1;
    prevButton->SetInteractable(!first);
    nextButton->SetInteractable(first);
    paint(prevIcons, first ? grey : green);
    paint(nextIcons, first ? green : grey);
    // Hiding the whole list first leaves at most one page visible, whichever was open before.
    for (const auto& page : pages) page->SetActive(false);
    // The page number is used directly as the index, so page 1 is pages[1] and page 2 is pages[2],
    // while pages[0] stays hidden. In a list too short for the index nothing is shown.
    if (idx < static_cast<int>(pages.size())) pages[idx]->SetActive(true);
}

// isUnlocked is left out because DisplayingMemories works it out again whenever it shows the
// entry.
void MemoriesList::Describe(Type<MemoriesList>& type) {
    type.Field("Memories", &MemoriesList::Memories);
    type.Field("spritePath", &MemoriesList::spritePath);
    type.Field("memoryStringID", &MemoriesList::memoryStringID).Names(TextIds());
}

void MemoriesUIScript::Describe(Type<MemoriesUIScript>& type) {
    type.Base<PanelScreen>();
    type.Field("memoriesList", &MemoriesUIScript::memoriesList).Required();
    type.Field("nextButton", &MemoriesUIScript::nextButton).Required();
    type.Field("prevButton", &MemoriesUIScript::prevButton).Required();
    type.Field("memoryImage", &MemoriesUIScript::memoryImage).Required();
    type.Field("memoryDescription", &MemoriesUIScript::memoryDescription).Required();
    type.Field("lockedCanvas", &MemoriesUIScript::lockedCanvas).Required();
    type.State("_memoryPage", &MemoriesUIScript::_memoryPage);
    type.Operation("NextButtonFunction", &MemoriesUIScript::NextButtonFunction);
    type.Operation("PrevButtonFunction", &MemoriesUIScript::PrevButtonFunction);
}
VARUK_REGISTER(MemoriesUIScript);

// The buttons are set here and after each page change. OnOpen only redraws the entry, which is
// enough because _memoryPage survives closing and the buttons still match it.
void MemoriesUIScript::OnStart() {
    ButtonChecker();
    DisplayingMemories();
}

void MemoriesUIScript::DisplayingMemories() {
    // The lookup below needs at least one entry.
    if (memoriesList.empty()) return;
    // A reference, so that the unlocked state is stored in the list and not in a copy.
    MemoriesList& entry = memoriesList[_memoryPage];
    entry.isUnlocked = CheckingMemory(entry.Memories);
    lockedCanvas->SetActive(!entry.isUnlocked);
    // An entry without a sprite leaves the picture of the entry shown before it.
    if (entry.spritePath) memoryImage->SetSprite(entry.spritePath);
    memoryDescription->SetStringIDText(entry.memoryStringID);
}

void MemoriesUIScript::ButtonChecker() {
    // The cast keeps the comparison with the signed page number signed.
    const int count = static_cast<int>(memoriesList.size());
    nextButton->SetInteractable(_memoryPage + 1 != count);
    prevButton->SetInteractable(_memoryPage > 0);
}

void MemoriesUIScript::NextButtonFunction() {
    // With 3 entries the last page is 2: 2 + 1 >= 3 stops here, so the index never runs past the
    // list even if the button is pressed.
    if (_memoryPage + 1 >= static_cast<int>(memoriesList.size())) return;
    // The page moves first because both calls below read it.
    ++_memoryPage;
    ButtonChecker();
    DisplayingMemories();
}

void MemoriesUIScript::PrevButtonFunction() {
    if (_memoryPage <= 0) return;
    --_memoryPage;
    ButtonChecker();
    DisplayingMemories();
}

}  // namespace varuk
