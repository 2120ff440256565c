/*
 * Edits a line of text with the keyboard while the field has the focus, which one field of the
 * world holds at a time. OnFrame passes the typed edits to Apply, and ShowText brings label,
 * caret, placeholder and scrolling in line with the state. The caret counts characters rather than
 * bytes, so the text is decoded wherever the two meet.
 */
#include "engine/widgets/TextField.h"

#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "engine/widgets/TextLabel.h"

namespace varuk {
namespace {

/// The world's slot for the field that has the keyboard.
struct FocusedField {
    Handle<TextField> field;
};

}  // namespace

void TextField::Describe(Type<TextField>& type) {
    type.Base<WidgetElement>();
    type.Field("text", &TextField::text);
    type.Field("maxLength", &TextField::maxLength);
    type.Field("digitsOnly", &TextField::digitsOnly);
    type.Field("label", &TextField::label).Required();
    type.Field("placeholder", &TextField::placeholder);
    type.Field("whenFocused", &TextField::whenFocused);
    type.Field("onChanged", &TextField::onChanged);
    type.Field("onSubmit", &TextField::onSubmit);
    type.Field("onCancel", &TextField::onCancel);
    type.Field("onEditEnded", &TextField::onEditEnded);
    type.Operation("SetText", &TextField::SetText);
    type.Operation("Focus", &TextField::Focus);
}
VARUK_REGISTER(TextField);

void TextField::OnEnable() {
    WidgetElement::OnEnable();
    ShowText();
}

void TextField::OnDisable() {
    WidgetElement::OnDisable();
    Unfocus();
}

void TextField::Set(std::string_view value, Notify notify) {
    const bool hasChanged = Assign(text, value);
    caret = std::min<int>(caret, Utf8::Decode(text).size());
    ShowText();
    if (hasChanged && notify == Notify::Listeners) onChanged.Raise(text);
}

void TextField::Focus() {
    // Noted even when the field has the focus already, or OnFrame would take a press on it for one
    // elsewhere and end the editing.
    focusFrame = Time::Frame();
    if (hasFocus || !IsRunning()) return;
    // The other field must let go first, since its Unfocus clears the input's text focus, which is
    // set to this one below.
    if (const auto other = std::exchange(The<FocusedField>().field, this)) other->Unfocus();
    hasFocus = true;
    caret = Utf8::Decode(text).size();
    The<Input>().SetTextFocus(this);
    ShowText();
}

void TextField::Unfocus() {
    // A second call does nothing, so onEditEnded is raised once for each time of focus.
    if (!Assign(hasFocus, false)) return;
    The<Input>().SetTextFocus(nullptr);
    if (label) ShowText();
    onEditEnded.Raise(text);
}

void TextField::OnPointerDown(const PointerEvent& event) {
    const bool hadFocus = hasFocus;
    Focus();
    const auto point = label->GetWidget().FromScreen(event.position);
    if (!hadFocus || !point) return;
    const int count = label->CharacterCount();
    // Passes each character whose middle lies left of the point. With pens at 0, 10 and 20 and a
    // point at 14, it passes the first (10 < 28) but not the second (30 > 28), and the caret is 1.
    for (caret = 0; caret < count && label->PenAt(caret) + label->PenAt(caret + 1) < 2 * point->x;) ++caret;
    ShowText();
}

void TextField::OnFrame() {
    if (!hasFocus) return;
    const Input& input = The<Input>();
    for (const TextEdit& edit : input.TextEdits()) {
        // Checked for each edit, since a Submit or Cancel among them ends the focus and the rest
        // must not change the text.
        if (hasFocus) Apply(edit);
    }
    const bool isPressed = std::ranges::count(input.Pointers(), PointerPhase::Began, &Pointer::phase) > 0;
    if (isPressed && focusFrame != Time::Frame()) Unfocus();

    blinkSeconds = Repeat(blinkSeconds + Time::RealDelta(), 1);
    label->SetCaret(hasFocus && blinkSeconds < 0.6f ? caret : -1);
}

bool TextField::Accepts(char32_t character) const {
    if (digitsOnly) return character >= '0' && character <= '9';
    return character >= ' ' && character != 0x7F && character != Utf8::kReplacement;
}

void TextField::Apply(const TextEdit& edit) {
    using enum TextEdit::Kind;
    if (edit.kind == Submit || edit.kind == Cancel) {
        // Comes before the events, so that a listener can focus the field again and have it stay
        // so.
        Unfocus();
        if (edit.kind == Submit) {
            onSubmit.Raise(text);
        } else {
            onCancel.Raise();
        }
        return;
    }
    std::u32string characters = Utf8::Decode(text);
    for (char32_t character : Utf8::Decode(edit.text)) {
        const bool hasRoom = maxLength <= 0 || std::ssize(characters) < maxLength;
        // Text that is too long goes in as far as it fits: with a limit of 5, `xy` typed after
        // `ab` in `abcd` gives `abxcd`.
        if (hasRoom && Accepts(character)) characters.insert(caret++, 1, character);
    }
    if (edit.kind == Backspace && caret > 0) characters.erase(--caret, 1);
    if (edit.kind == Delete) characters.erase(caret, 1);
    if (edit.kind == Left) caret = std::max(caret - 1, 0);
    if (edit.kind == Right) ++caret;
    if (edit.kind == Home) caret = 0;
    if (edit.kind == End) caret = std::ssize(characters);
    SetText(Utf8::Encode(characters));
}

void TextField::ShowText() {
    blinkSeconds = 0;
    label->SetText(text);
    label->SetCaret(hasFocus ? caret : -1);
    if (placeholder) placeholder->SetActive(text.empty());
    if (whenFocused) whenFocused->SetActive(hasFocus);
    if (hasFocus) {
        FollowCaret();
    } else {
        label->GetWidget().SetAnchoredPosition({});
    }
}

void TextField::FollowCaret() {
    Widget& widget = label->GetWidget();
    Widget& window = Widget::Of(*widget.GetObject().Parent());
    const float room = window.Size().x - window.GetSizing().padding.Sum().x;
    const float pen = label->PenAt(caret) - label->PenAt(0);
    // Moves no further than the caret needs to be in sight: with a room of 100 and a pen at 130, a
    // shift of 0 becomes -30.
    const float shift = std::clamp(widget.AnchoredPosition().x, -pen, std::max(room, 0.0f) - pen);
    // Leaves no gap on the right after deletions, and puts text that fits back at 0.
    widget.SetAnchoredPosition({std::clamp(shift, std::min(0.0f, room - widget.Size().x), 0.0f), 0});
}

}  // namespace varuk
