#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "ui/dialogs/PopUpContent.h"

namespace varuk {

class ImageBox;
class LanguageText;

/// Shows the pages of a pop-up, one at a time.
class PopUpWindowPageScript : public Component {
public:
    static void Describe(Type<PopUpWindowPageScript>& type);

    /// Starts at the first.
    void SetPages(std::vector<PopUpWindowContent> contents);
    /// Wraps around at both ends.
    void NavigatePopUpContentPage(bool isNext);
    bool HasSeenAllPages() const;
    void SetPageNumberShown(bool shown);

    Event<> onPageTurned;

private:
    void ShowPage(int index);
    void SetUI(const PopUpWindowContent& content);

    Handle<LanguageText> text;
    Handle<ImageBox> image;
    /// Around the image; hidden on a page of text.
    Handle<Object> imagePanel;
    Handle<Object> navigation;
    Handle<LanguageText> pageNumber;
    std::string pageNumberSeparator = "/";

    std::vector<PopUpWindowContent> pages;
    std::vector<bool> pagesSeen;
    int currPageIdx = 0;
};

}  // namespace varuk
