#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/WidgetElement.h"

namespace varuk {

class TextLabel;
struct TextEdit;

/// One line that the player types. A press gives it the keyboard; Enter, Escape or a press elsewhere ends
/// that.
class TextField : public WidgetElement, public IPressable {
public:
    static void Describe(Type<TextField>& type);

    const std::string& Text() const { return text; }
    /// A change raises `onChanged`. The limits on typing do not apply.
    void SetText(std::string_view value) { Set(value, Notify::Listeners); }
    void Set(std::string_view value, Notify notify);

    bool HasFocus() const { return hasFocus; }
    void Focus();
    void Unfocus();

    Event<std::string> onChanged;
    /// On Enter.
    Event<std::string> onSubmit;
    /// Escape while typing: the field lets go of the keys, and raises this for what it lies in to close.
    Event<> onCancel;
    /// Whenever it gives up the keyboard.
    Event<std::string> onEditEnded;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;

    void Apply(const TextEdit& edit);
    bool Accepts(char32_t character) const;
    void ShowText();
    /// Slides the label, within its parent, so that the caret is seen.
    void FollowCaret();

    std::string text;
    /// In characters; 0 for no limit.
    int maxLength = 0;
    bool digitsOnly = false;
    Handle<TextLabel> label;
    /// Shown while the text is empty.
    Handle<Object> placeholder;
    Handle<Object> whenFocused;

    bool hasFocus = false;
    std::int64_t focusFrame = -1;
    int caret = 0;
    float blinkSeconds = 0;
};

}  // namespace varuk
