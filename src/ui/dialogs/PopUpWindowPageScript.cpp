/*
 * Shows one page of a pop-up at a time and keeps track of which have been seen. SetPages stores
 * the list and starts at the first page; after that the navigation buttons move through it. Both
 * ways lead to ShowPage, which marks the page as seen, writes its number and fills in text and
 * image. Only navigation raises onPageTurned, so whoever calls SetPages has to refresh anything
 * that depends on the pages seen.
 */
#include "ui/dialogs/PopUpWindowPageScript.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/widgets/ImageBox.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void PopUpWindowPageScript::Describe(Type<PopUpWindowPageScript>& type) {
    type.Field("text", &PopUpWindowPageScript::text).Required();
    type.Field("image", &PopUpWindowPageScript::image).Required();
    type.Field("imagePanel", &PopUpWindowPageScript::imagePanel).Required();
    type.Field("navigation", &PopUpWindowPageScript::navigation).Required();
    type.Field("pageNumber", &PopUpWindowPageScript::pageNumber).Required();
    type.Field("pageNumberSeparator", &PopUpWindowPageScript::pageNumberSeparator);
    type.Operation("NavigatePopUpContentPage", &PopUpWindowPageScript::NavigatePopUpContentPage);
}
VARUK_REGISTER(PopUpWindowPageScript);

void PopUpWindowPageScript::SetPages(std::vector<PopUpWindowContent> contents) {
    pages = std::move(contents);
    // An empty list becomes one blank page, so that ShowPage(0) has something to index. Text and
    // image are both hidden on it.
    if (pages.empty()) pages.emplace_back();
    pagesSeen.assign(pages.size(), false);
    navigation->SetActive(pages.size() > 1);
    ShowPage(0);
}

void PopUpWindowPageScript::NavigatePopUpContentPage(bool isNext) {
    const int count = static_cast<int>(pages.size());
    // Before the first SetPages there are no pages, and the remainder below would divide by zero.
    if (count == 0) return;
    // Going back adds count - 1 instead of taking 1 away, as a remainder in C++ can be negative:
    // from index 0 of 3 pages, (0 + 2) % 3 gives 2, the last.
    ShowPage((currPageIdx + (isNext ? 1 : count - 1)) % count);
    onPageTurned.Raise();
}

bool PopUpWindowPageScript::HasSeenAllPages() const {
    // Also true when there are no pages.
    return std::find(pagesSeen.begin(), pagesSeen.end(), false) == pagesSeen.end();
}

void PopUpWindowPageScript::SetPageNumberShown(bool shown) {
    pageNumber->GetObject().SetActive(shown);
}

// The index must be within the pages. It counts from 0 but is shown from 1, so index 1 of 3 reads
// "2/3" with the default separator.
void PopUpWindowPageScript::ShowPage(int index) {
    currPageIdx = index;
    pagesSeen[index] = true;
    pageNumber->SetPlainText(fmt::format("{}{}{}", index + 1, pageNumberSeparator, pages.size()));
    SetUI(pages[index]);
}

void PopUpWindowPageScript::SetUI(const PopUpWindowContent& content) {
    text->GetObject().SetActive(content.pageType != PopUpWindowPageType::ImageOnly &&
                                !content.contentStringID.empty());
    text->SetStringIDText(content.contentStringID, content.contentSubText);
    imagePanel->SetActive(content.pageType != PopUpWindowPageType::TextOnly);
    // An image given directly wins over a name. With neither, the sprite is set to null, which
    // clears the one from the page before.
    const bool isNamed = !content.image && !content.spritePath.empty();
    image->SetSprite(isNamed ? Sprite::Find(GetWorld().GetContent(), content.spritePath) : content.image);
}

}  // namespace varuk
