#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class LanguageText;

/// The player's own keys are kept in the preferences, apart from the progress, and written as they change.
void LoadKeyBindings();
void SaveKeyBindings();

/// Asks for a key on behalf of the row that waits for one.
class RebindActionTextUI : public Component {
public:
    static void Describe(Type<RebindActionTextUI>& type);

    /// Shows the prompt, with the action's name from that label.
    void Set(const LanguageText& actionTextUI);

private:
    Handle<LanguageText> popupTextUI;
};

/// One row of the key list: the key that stands in for one default control of an action.
class KeyBindingRow : public Component {
public:
    static void Describe(Type<KeyBindingRow>& type);

    /// Takes the next key or mouse button. Escape or a controller cancels.
    void StartRebind();
    void ResetToDefault();

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override;

    std::string DefaultControl() const;
    std::string BoundControl() const;
    /// Whether another row has its key. Rows that share one by default are meant to.
    bool Clashes() const;
    void Refresh();

    std::string action;
    /// Without it, the action's first on the keyboard or the mouse.
    std::string control;
    Handle<LanguageText> actionText;
    Handle<LanguageText> keyText;
    Handle<Object> clashMark;
    Handle<RebindActionTextUI> prompt;
};

/// Puts the default keys back on all rows below it.
class ResetBind : public Component {
public:
    static void Describe(Type<ResetBind>& type);

    void ResetAllBinds();
};

}  // namespace varuk
