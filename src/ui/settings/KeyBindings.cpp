/*
 * Loads and saves the player's key overrides as one string in the preferences, and runs the key
 * list that edits them. A row asks the input system for a key while the prompt is shown, and a
 * chosen key is saved at once. Rows redraw on the bindings-changed event, because one new key can
 * add or remove the clash mark of another row.
 */
#include "ui/settings/KeyBindings.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

constexpr const char* kBindingsKey = "rebinds";

}  // namespace

void LoadKeyBindings() {
    if (!The<Input>().LoadOverrides(The<Preferences>().GetString(kBindingsKey))) {
        Log::Warning("The stored key bindings cannot be read");
    }
}

void SaveKeyBindings() {
    The<Preferences>().SetString(kBindingsKey, The<Input>().SaveOverrides());
}

void RebindActionTextUI::Describe(Type<RebindActionTextUI>& type) {
    type.Field("popupTextUI", &RebindActionTextUI::popupTextUI).Required();
}
VARUK_REGISTER(RebindActionTextUI);

void RebindActionTextUI::Set(const LanguageText& actionTextUI) {
    popupTextUI->SetStringIDText("wait-binding-info", {{"[KEYWORD]", Translate(actionTextUI.StringID())}});
    GetObject().SetActive(true);
}

void KeyBindingRow::Describe(Type<KeyBindingRow>& type) {
    type.Field("action", &KeyBindingRow::action).Required().Names(InputActions::Names());
    type.Field("control", &KeyBindingRow::control).Names(Controls::Paths());
    type.Field("actionText", &KeyBindingRow::actionText).Required();
    type.Field("keyText", &KeyBindingRow::keyText).Required();
    type.Field("clashMark", &KeyBindingRow::clashMark).Required();
    type.Field("prompt", &KeyBindingRow::prompt).Required();
    type.Operation("StartRebind", &KeyBindingRow::StartRebind);
}
VARUK_REGISTER(KeyBindingRow);

void KeyBindingRow::OnCreate() {
    The<Input>().onBindingsChanged.Add(this, &KeyBindingRow::Refresh);
}

void KeyBindingRow::OnDisable() {
    // A row that is no longer shown must not go on waiting for a key.
    The<Input>().CancelRebind();
}

void KeyBindingRow::StartRebind() {
    The<Input>().StartRebind(this, The<Input>().Action(action), DefaultControl(), [this](bool isChosen) {
        // A false isChosen closes the prompt and leaves the stored bindings as they are.
        prompt->GetObject().SetActive(false);
        if (isChosen) SaveKeyBindings();
    });
    prompt->Set(*actionText);
}

void KeyBindingRow::ResetToDefault() {
    The<Input>().Action(action).ResetBinding(DefaultControl());
}

std::string KeyBindingRow::DefaultControl() const {
    // An action without a keyboard default needs `control` to be set, as there would be no first
    // entry to take.
    return control.empty() ? The<Input>().Action(action).DefaultControls(Device::Keyboard).at(0) : control;
}

std::string KeyBindingRow::BoundControl() const {
    return The<Input>().Action(action).ControlFor(DefaultControl());
}

bool KeyBindingRow::Clashes() const {
    const auto rows = GetObject().Parent()->GetAllInChildren<KeyBindingRow>(Search::IncludeInactive);
    // The list includes this row, which its own default control rules out. If the row for W is
    // rebound to E while another row keeps E, both count as clashing; two rows with the same
    // default never clash with each other.
    return std::ranges::any_of(rows, [this](const KeyBindingRow* row) {
        return row->BoundControl() == BoundControl() && row->DefaultControl() != DefaultControl();
    });
}

void KeyBindingRow::Refresh() {
    const std::string bound = BoundControl();
    if (const std::string id = ControlTextId(bound); LanguageLibraryManager::HasText(id)) {
        keyText->SetStringID(id);
    } else {
        keyText->SetPlainText(Controls::Label(bound));
    }
    clashMark->SetActive(Clashes());
}

void ResetBind::Describe(Type<ResetBind>& type) {
    type.Operation("ResetAllBinds", &ResetBind::ResetAllBinds);
}
VARUK_REGISTER(ResetBind);

void ResetBind::ResetAllBinds() {
    for (const auto& row : GetAllInChildren<KeyBindingRow>(Search::IncludeInactive)) row->ResetToDefault();
    // Raised after all rows are reset, so that each clash check compares finished bindings.
    The<Input>().onBindingsChanged.Raise();
    SaveKeyBindings();
}

}  // namespace varuk
