/*
 * Fills the tutorial collection with one entry for each pop-up of the manager and shows the pages
 * of the chosen one. Opening the screen spawns missing entries and refreshes them all. A click on
 * an entry passes its pop-up to Select, which fills the right panel, marks the pop-up as read and
 * refreshes again, so the order and the read state follow at once.
 */
#include "ui/tutorial/TutorialPopupCollectionScreen.h"

#include "ui/dialogs/PopUpWindowPageScript.h"
#include "ui/text/LanguageText.h"
#include "ui/tutorial/OneTimePopUpManagers.h"

namespace varuk {

void TutorialPopupCollectionGrid::Describe(Type<TutorialPopupCollectionGrid>& type) {
    type.Field("nameText", &TutorialPopupCollectionGrid::nameText).Required();
    type.Field("selectedObject", &TutorialPopupCollectionGrid::selectedObject).Required();
    type.Field("notReadPanel", &TutorialPopupCollectionGrid::notReadPanel);
    type.Field("hasReadPanel", &TutorialPopupCollectionGrid::hasReadPanel);
    type.Field("readOpacity", &TutorialPopupCollectionGrid::readOpacity);
    type.Operation("OnClickBtnOpen", &TutorialPopupCollectionGrid::OnClickBtnOpen);
}
VARUK_REGISTER(TutorialPopupCollectionGrid);

bool TutorialPopupCollectionGrid::Show(const OneTimePopUpContent& popup, bool isSelected) {
    // Kept for the click handler, so Show must have run before OnClickBtnOpen. It points to the
    // caller's pop-up, which has to outlive this entry's use of it.
    content = &popup;
    const bool isRead = popup.HasPopupShown();
    // A pop-up can be in both saved lists; it then counts as read.
    const bool isUnread = !isRead && popup.IsPopupNotRead();
    GetObject().SetActive(isRead || isUnread);
    nameText->SetStringID(EnumName(popup.type));
    nameText->SetAlpha(isRead ? readOpacity : 1);
    selectedObject->SetActive(isSelected);
    for (const auto& panel : hasReadPanel) panel->SetActive(isRead);
    for (const auto& panel : notReadPanel) panel->SetActive(isUnread);
    return isUnread;
}

void TutorialPopupCollectionGrid::OnClickBtnOpen() {
    GetInParent<TutorialPopupCollectionScreen>()->Select(*content);
}

void TutorialPopupCollectionScreen::Describe(Type<TutorialPopupCollectionScreen>& type) {
    type.Base<PanelScreen>();
    type.Field("entryTemplate", &TutorialPopupCollectionScreen::entryTemplate).Required();
    type.Field("gridParent", &TutorialPopupCollectionScreen::gridParent).Required();
    type.Field("listPanel", &TutorialPopupCollectionScreen::listPanel).Required();
    type.Field("emptyPanel", &TutorialPopupCollectionScreen::emptyPanel).Required();
    type.Field("noSelecetedPanel", &TutorialPopupCollectionScreen::noSelecetedPanel).Required();
    type.Field("rightPanel", &TutorialPopupCollectionScreen::rightPanel).Required();
    type.Field("titleTutorial", &TutorialPopupCollectionScreen::titleTutorial).Required();
}
VARUK_REGISTER(TutorialPopupCollectionScreen);

void TutorialPopupCollectionScreen::OnOpen() {
    // Adds only what is missing, so entries are reused when the screen opens again. Refresh
    // indexes this list by pop-up position and needs at least as many entries as pop-ups.
    while (initializedGrids.size() < OneTimePopUpManagers::Instance()->PopupsList().size()) {
        initializedGrids.emplace_back(entryTemplate.Spawn({.parent = gridParent}));
    }
    Refresh();
}

void TutorialPopupCollectionScreen::Select(const OneTimePopUpContent& popup) {
    selected = &popup;
    titleTutorial->SetStringID(EnumName(popup.type));
    rightPanel->SetPages(popup.popupContent.PopUpContent());
    // Comes before Refresh, which reads the saved lists to dim the entry and move it out of the
    // unread ones.
    OneTimePopUpManagers::Instance()->MarkAsRead(popup);
    Refresh();
}

void TutorialPopupCollectionScreen::Refresh() {
    const auto& popups = OneTimePopUpManagers::Instance()->PopupsList();
    int unreadCount = 0;
    bool isAnyListed = false;
    for (int index = 0; index < std::ssize(popups); ++index) {
        TutorialPopupCollectionGrid& entry = *initializedGrids[index];
        // Selection is compared by address, so `selected` must point into the manager's own list,
        // as the pointers handed to the entries do.
        const bool isUnread = entry.Show(popups[index], &popups[index] == selected);
        // Unread entries go to the front in their own order, and the others to their list
        // position. With A B C D, of which B and D are unread, the indexes are 0, 0, 2, 1 and the
        // result is B D A C.
        entry.GetObject().SetSiblingIndex(isUnread ? unreadCount++ : index);
        // Show has just set this state, so one visible entry is enough to bring up the list
        // instead of the empty panel.
        isAnyListed |= entry.GetObject().IsActiveSelf();
    }
    listPanel->SetActive(isAnyListed);
    emptyPanel->SetActive(!isAnyListed);
    noSelecetedPanel->SetActive(isAnyListed && !selected);
    rightPanel->GetObject().SetActive(selected != nullptr);
}

}  // namespace varuk
