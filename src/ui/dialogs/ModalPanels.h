#pragma once

#include <map>

#include "engine/scene/Event.h"
#include "ui/dialogs/PopUpContent.h"
#include "ui/screens/PanelScreen.h"

// The windows of `UIUtilityManager`, which takes and frees the locks for them.
namespace varuk {

class Graphic;
class LanguageText;
class PopUpWindowPageScript;
class TextField;

class ModalPanel : public OpenClosePopUp {
public:
    static void Describe(Type<ModalPanel>& type);

    /// Whether it locked the input and paused the game when it last opened.
    bool IsLocking() const { return isLocking; }
    /// Does nothing unless it is open.
    void CloseUI() override { Answer({}); }
    /// Closes for good, without an action or `onClosing`.
    virtual void Dismiss();

    /// As it closes, before the chosen action.
    Event<> onClosing;

protected:
    void SetTitle(std::string_view stringID, std::optional<Color> color);
    void Present(bool lockInputAndPauseGame);
    /// Takes a copy, since the action may open the window anew.
    void Answer(std::function<void()> action);
    /// After the chosen action.
    virtual void OnAnswered() {}

private:
    Handle<LanguageText> title;
    Handle<Graphic> banner;
    Color defaultTitleColor;
    bool isLocking = false;
};

class PagedWindow : public ModalPanel {
public:
    static void Describe(Type<PagedWindow>& type);

    /// Replaces what is shown, unless that has an action to run: then it waits its turn.
    void Show(PopUpWindowTypeEnum type, std::vector<PopUpWindowContent> contents, PopUpWindowOptions how);
    void Confirm() { Answer(options.onOk); }
    void Dismiss() override;

private:
    struct Heading {
        static void Describe(Type<Heading>& type);

        std::string stringID;
        Color color;
    };

    struct Request {
        PopUpWindowTypeEnum type;
        std::vector<PopUpWindowContent> contents;
        PopUpWindowOptions options;
    };

    void OnCreate() override;
    void OnAnswered() override;
    void RefreshButtons();

    std::map<PopUpWindowTypeEnum, Heading> headings;
    Handle<PopUpWindowPageScript> pages;
    Handle<Object> okButton;
    Handle<Object> closeButton;
    PopUpWindowOptions options;
    std::vector<Request> waiting;
};

/// A question with two buttons, and in one of its two copies a text field.
class QuestionPanel : public ModalPanel {
public:
    static void Describe(Type<QuestionPanel>& type);

    void Show(YesNoDialog dialog);
    void Show(TextBoxDialog dialog);
    void Confirm() { Answer(onYes); }
    void Refuse() { Answer(onNo); }

private:
    Handle<LanguageText> content;
    Handle<LanguageText> yesText;
    Handle<LanguageText> noText;
    Handle<TextField> input;
    std::function<void()> onYes;
    std::function<void()> onNo;
};

}  // namespace varuk
