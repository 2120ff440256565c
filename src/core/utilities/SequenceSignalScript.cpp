/*
 * Passes signals of scripted sequences on: one straight to the main menu, the other as a shared
 * event, so its listeners need not know this component.
 */
#include "core/utilities/SequenceSignalScript.h"

#include "ui/menu/MainMenuManager.h"

namespace varuk {

void SequenceSignalScript::Describe(Type<SequenceSignalScript>& type) {
    type.Operation("SequencePlayMainMenu", &SequenceSignalScript::SequencePlayMainMenu);
    type.Operation("SequenceDoneUpgrade", &SequenceSignalScript::SequenceDoneUpgrade);
}
VARUK_REGISTER(SequenceSignalScript);

void SequenceSignalScript::SequencePlayMainMenu() {
    // Without a menu in being, the signal is dropped.
    if (const auto menu = MainMenuManager::Existing()) menu->PlaySequenceEvent();
}

void SequenceSignalScript::SequenceDoneUpgrade() {
    The<SequenceSignals>().onUpgradeDone.Raise();
}

}  // namespace varuk
