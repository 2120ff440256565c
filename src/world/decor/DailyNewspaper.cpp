/*
 * Shows one page of the day's paper and remembers the choice as a text mark in the save's daily
 * string list. Opening the screen runs Init, which either reads the page index back from the mark
 * or has a new page drawn and marked. The trigger only opens the screen by name and knows nothing
 * of pages or marks.
 */
#include "world/decor/DailyNewspaper.h"

#include <charconv>

#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "ui/screens/GameUIScreensManager.h"

namespace varuk {

void DailyNewspaperUIScreen::Describe(Type<DailyNewspaperUIScreen>& type) {
    using Self = DailyNewspaperUIScreen;
    type.Base<PanelScreen>();
    type.Field("pages", &Self::pages).Required();
    type.Operation("Init", &Self::Init);
}
VARUK_REGISTER(DailyNewspaperUIScreen);

void DailyNewspaperUIScreen::Init() {
    auto& marks = OfflineDataManager::Instance()->dailyStringList;
    const auto mark = std::ranges::find_if(
        marks, [](const std::string& entry) { return entry.find(kMark) != std::string::npos; });
    if (mark == marks.end()) {
        SelectRandomNewspaper();
        return;
    }
    // kMark holds no dash, so the first dash ends it and the index follows: "dailyNewspaper-3"
    // gives 3.
    const auto dash = mark->find('-');
    int idx = -1;
    bool valid = dash != std::string::npos;
    if (valid) {
        const auto* first = mark->data() + dash + 1;
        const auto* last = mark->data() + mark->size();
        const auto [end, error] = std::from_chars(first, last, idx);
        // The number must fill the whole rest of the mark. "dailyNewspaper-3x" fails because
        // parsing stops at the x, and "dailyNewspaper-" fails because nothing follows the dash.
        valid = error == std::errc{} && end == last && first != last;
    }
    if (!valid || idx < 0 || idx >= static_cast<int>(pages.size())) {
        // The old mark has to go before a new one is added: Init takes the first match, so a bad
        // mark left in front would force a new draw at each opening.
        marks.erase(mark);
        SelectRandomNewspaper();
        return;
    }
    SetPage(idx);
}

void DailyNewspaperUIScreen::SelectRandomNewspaper() {
    // Without pages there is nothing to draw, and no mark is written.
    if (pages.empty()) return;
    const int idx = Random::Range(0, static_cast<int>(pages.size()));
    SetPage(idx);
    OfflineDataManager::Instance()->dailyStringList.push_back(std::string(kMark) + "-" + std::to_string(idx));
}

void DailyNewspaperUIScreen::SetPage(int idx) {
    // Hiding all pages first leaves at most one active. An index out of range shows none, and
    // ShownPage then gives -1.
    for (const auto& page : pages) page->SetActive(false);
    if (idx >= 0 && idx < static_cast<int>(pages.size())) pages[idx]->SetActive(true);
}

int DailyNewspaperUIScreen::ShownPage() const {
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        if (pages[i]->IsActiveSelf()) return i;
    }
    return -1;
}

void TriggerInteractionNewspaper::Describe(Type<TriggerInteractionNewspaper>& type) {
    type.Base<TriggerEventBaseClass>();
}
VARUK_REGISTER(TriggerInteractionNewspaper);

void TriggerInteractionNewspaper::OnInteract() {
    if (const auto screens = GameUIScreensManager::Instance()) screens->OpenScreen("newspaper");
}

}  // namespace varuk
