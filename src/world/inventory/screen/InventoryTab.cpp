/*
 * Shows one page button, with a number or the quest icon, and runs the callback given to `Show`
 * when it is clicked.
 */
#include "world/inventory/screen/InventoryTab.h"

#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/TextLabel.h"

namespace varuk {

void InventoryTab::Describe(Type<InventoryTab>& type) {
    type.Field("button", &InventoryTab::button).Required();
    type.Field("label", &InventoryTab::label).Required();
    type.Field("questIcon", &InventoryTab::questIcon).Required();
    type.Field("btnImage", &InventoryTab::btnImage).Required();
    type.Field("normalColor", &InventoryTab::normalColor);
    type.Field("selectedColor", &InventoryTab::selectedColor);
}
VARUK_REGISTER(InventoryTab);

void InventoryTab::Show(int pageNumber, bool isQuestPage, std::function<void()> open) {
    GetObject().SetName(fmt::format("Page {}", pageNumber));
    // The number is blanked on a quest page, but the object's name above still carries it.
    label->SetText(isQuestPage ? "" : std::to_string(pageNumber));
    questIcon->SetActive(isQuestPage);
    // A tab can be set up again for another page; without the removal, a click would also run the
    // callback from before.
    button->onClick.Remove(this);
    button->onClick.Add(this, std::move(open));
}

void InventoryTab::SetSelected(bool selected) {
    btnImage->SetColor(selected ? selectedColor : normalColor);
}

}  // namespace varuk
