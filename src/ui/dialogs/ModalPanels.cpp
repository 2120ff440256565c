/*
 * Runs the modal windows: a paged message and a question that may carry a text field. Their Show
 * methods fill in the content and end in Present, which opens the window and settles whether it
 * locks. Every button ends in Answer, which closes the window, raises onClosing, runs the chosen
 * action and then calls OnAnswered, where the paged window brings up the next request in its
 * queue. The locks themselves are taken and freed by the manager, which reads IsOpen and
 * IsLocking.
 */
#include "ui/dialogs/ModalPanels.h"

#include "engine/widgets/TextField.h"
#include "ui/dialogs/PopUpWindowPageScript.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void ModalPanel::Describe(Type<ModalPanel>& type) {
    type.Base<OpenClosePopUp>();
    type.Field("title", &ModalPanel::title).Required();
    type.Field("banner", &ModalPanel::banner).Required();
    type.Field("defaultTitleColor", &ModalPanel::defaultTitleColor);
}

void ModalPanel::SetTitle(std::string_view stringID, std::optional<Color> color) {
    title->SetStringID(stringID);
    banner->SetColor(color.value_or(defaultTitleColor));
}

void ModalPanel::Present(bool lockInputAndPauseGame) {
    // One that replaces a locking window takes over its locks, or nobody would free them.
    isLocking = lockInputAndPauseGame || (IsOpen() && isLocking);
    // Comes after the line above, which needs to know whether a window was already up: a locking
    // one replaced by one that asks for no lock stays locking.
    OpenMenu();
}

void ModalPanel::Answer(std::function<void()> action) {
    if (!IsOpen()) return;
    // The order matters. Listeners of onClosing free the locks and must find the window closed,
    // and the action follows them so that a window it opens keeps the locks it takes.
    CloseMenu();
    onClosing.Raise();
    if (action) action();
    OnAnswered();
}

void ModalPanel::Dismiss() {
    CloseMenu();
}

// PagedWindow

void PagedWindow::Heading::Describe(Type<Heading>& type) {
    type.Field("stringID", &Heading::stringID).Required().Names(TextIds());
    type.Field("color", &Heading::color);
}

void PagedWindow::Describe(Type<PagedWindow>& type) {
    type.Base<ModalPanel>();
    type.Field("headings", &PagedWindow::headings).Required();
    type.Field("pages", &PagedWindow::pages).Required();
    type.Field("okButton", &PagedWindow::okButton).Required();
    type.Field("closeButton", &PagedWindow::closeButton).Required();
    type.Operation("Confirm", &PagedWindow::Confirm);
}
VARUK_REGISTER(PagedWindow);

void PagedWindow::OnCreate() {
    pages->onPageTurned.Add(this, &PagedWindow::RefreshButtons);
}

void PagedWindow::Show(PopUpWindowTypeEnum type, std::vector<PopUpWindowContent> contents,
                       PopUpWindowOptions how) {
    // These options still belong to the window on show. They keep their onOk after it closes,
    // which is why IsOpen is asked as well.
    if (IsOpen() && options.onOk) return waiting.push_back({type, std::move(contents), std::move(how)});
    // A type without a heading leaves the title and its colour as they were.
    if (const auto heading = headings.find(type); heading != headings.end()) {
        SetTitle(heading->second.stringID, heading->second.color);
    }
    options = std::move(how);
    pages->SetPageNumberShown(options.allPagesNeedToBeSeen && contents.size() > 1);
    pages->SetPages(std::move(contents));
    // SetPages does not raise onPageTurned, so the buttons are set here. If all pages must be
    // seen, a single page counts as seen at once, while with two pages both buttons stay hidden
    // until the second is shown.
    RefreshButtons();
    Present(options.lockInputAndPauseGame);
}

void PagedWindow::OnAnswered() {
    // The action may have opened this window again; the queue then waits until that one is
    // answered.
    if (IsOpen() || waiting.empty()) return;
    Request next = std::move(waiting.front());
    waiting.erase(waiting.begin());
    // Goes through the manager rather than Show, because the manager takes the locks once the
    // window is open.
    UIUtilityManager::Instance()->ShowPopUpWindow(next.type, std::move(next.contents),
                                                  std::move(next.options));
}

void PagedWindow::Dismiss() {
    // Otherwise requests from before the dismissal would come up after a later window is answered.
    waiting.clear();
    ModalPanel::Dismiss();
}

void PagedWindow::RefreshButtons() {
    const bool mayLeave = !options.allPagesNeedToBeSeen || pages->HasSeenAllPages();
    okButton->SetActive(mayLeave);
    // The close button would be a way round the action.
    closeButton->SetActive(mayLeave && !options.onOk);
}

// QuestionPanel

void QuestionPanel::Describe(Type<QuestionPanel>& type) {
    type.Base<ModalPanel>();
    type.Field("content", &QuestionPanel::content).Required();
    type.Field("yesText", &QuestionPanel::yesText).Required();
    type.Field("noText", &QuestionPanel::noText).Required();
    type.Field("input", &QuestionPanel::input);
    type.Operation("Confirm", &QuestionPanel::Confirm);
    type.Operation("Refuse", &QuestionPanel::Refuse);
}
VARUK_REGISTER(QuestionPanel);

void QuestionPanel::Show(YesNoDialog dialog) {
    SetTitle(dialog.titleStringID, dialog.titleColor);
    content->SetStringIDText(dialog.contentStringID, std::move(dialog.contentSubText));
    yesText->SetStringID(dialog.yesBtnStringID);
    noText->SetStringID(dialog.noBtnStringID);
    // There is no queue here: a question raised over another replaces both actions, and neither of
    // the old ones runs.
    onYes = std::move(dialog.onYes);
    onNo = std::move(dialog.onNo);
    Present(dialog.lockInputAndPauseGame);
}

void QuestionPanel::Show(TextBoxDialog dialog) {
    input->SetText(dialog.inputFillText);
    // Reads the field when the button is pressed, so onOk gets what the player typed and not the
    // text filled in above.
    const auto handOver = [this, onOk = std::move(dialog.onOk)] {
        if (onOk) onOk(std::string(input->Text()));
    };
    Show(YesNoDialog{.titleStringID = dialog.titleStringID,
                     .titleColor = dialog.titleColor,
                     .contentStringID = dialog.contentStringID,
                     .contentSubText = dialog.contentSubText,
                     .onYes = handOver,
                     .onNo = dialog.onCancel,
                     .yesBtnStringID = dialog.okBtnStringID,
                     .noBtnStringID = dialog.cancelBtnStringID,
                     .lockInputAndPauseGame = dialog.lockInputAndPauseGame});
    // Done after Show, so that the field is in an open window when it gets the focus.
    input->Focus();
}

}  // namespace varuk
