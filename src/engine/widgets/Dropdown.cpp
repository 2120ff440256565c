/*
 * Shows the chosen option in a caption and builds a list of toggles anew each time it opens. A
 * click leads to `Open`, and flipping an entry closes the list and goes through `SetValue` to
 * `Set`, which keeps `value` and the caption in step.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/platform/Display.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextLabel.h"

namespace varuk {

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<WidgetElement>();
    type.Field("options", &Dropdown::options);
    type.Field("value", &Dropdown::value);
    type.Field("caption", &Dropdown::caption).Required();
    type.Field("popup", &Dropdown::popup).Required();
    type.Field("list", &Dropdown::list).Required();
    type.Field("entry", &Dropdown::entry).Required();
    type.Field("onChanged", &Dropdown::onChanged);
    type.Operation("SetValue", &Dropdown::SetValue);
    type.Operation("Close", &Dropdown::Close);
}
VARUK_REGISTER(Dropdown);

void Dropdown::OnEnable() {
    WidgetElement::OnEnable();
    Close();
    Set(value, Notify::Nobody);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    Close();
    Set(value, Notify::Nobody);
}

void Dropdown::Set(int index, Notify notify) {
    // With three options 7 becomes 2 and -4 becomes 0; with none the value is 0, so the caption
    // must check for that before it indexes. The caption is set even if the value stays, as
    // `SetOptions` may have changed its text.
    const bool hasChanged = Assign(value, std::max(0, std::min<int>(index, std::ssize(options) - 1)));
    caption->SetText(options.empty() ? "" : options[value]);
    if (hasChanged && notify == Notify::Listeners) onChanged.Raise(value);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (Button::Allows(GetObject(), event)) Open();
}

void Dropdown::Open() {
    if (IsOpen() || options.empty()) return;
    popup->SetActive(true);
    Handle<Widget> chosen;
    for (int index = 0; index < std::ssize(options); ++index) {
        Toggle& toggle = entry.Spawn({.parent = &list->GetContent().GetObject()});
        toggle.GetInChildren<TextLabel>()->SetText(options[index]);
        toggle.Set(index == value, Notify::Nobody);
        // The toggle's new state is not looked at: flipping the chosen entry off just closes the
        // list, as its index is no change.
        toggle.onChanged.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
        if (index == value) chosen = toggle.GetWidget();
    }
    PlaceList();
    list->Reveal(*chosen);
}

void Dropdown::PlaceList() {
    const Rect own = GetWidget().ScreenRect();
    const float roomBelow = own.min.y;
    const float roomAbove = The<Display>().Size().y - own.max.y;
    Widget& widget = list->GetWidget();
    // Below is preferred whenever the list fits. With 200 below and 470 above, a list of 150 goes
    // below and one of 300 above.
    const bool goesBelow = widget.ScreenRect().Size().y <= roomBelow || roomBelow >= roomAbove;
    widget.SetAnchor({{0.5f, goesBelow ? 0 : 1}});
    widget.SetOrigin({{0.5f, goesBelow ? 1 : 0}});
}

void Dropdown::Close() {
    popup->SetActive(false);
    // Clears out every child of the content, so nothing permanent can be kept there.
    for (Object* child : list->GetContent().GetObject().Children()) {
        child->SetActive(false);
        child->Destroy();
    }
}

}  // namespace varuk
