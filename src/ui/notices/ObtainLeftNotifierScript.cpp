/*
 * Counts the occurrences of each cause and keeps one notice for it in a stack. The first
 * `AddNotify` queues the notice, `OnFrame` gives the front of the queue to a free entry, and the
 * `RemoveNotify` that brings the count to 0 takes it away. `showingNotify` holds the stacked
 * entries, and `Restack` works out their heights from it after one is added or cleared.
 */
#include "ui/notices/ObtainLeftNotifierScript.h"

#include <algorithm>

#include "core/texts/TextTable.h"
#include "engine/widgets/Sprite.h"

namespace varuk {

void PermanentNotifyData::Describe(Type<PermanentNotifyData>& type) {
    type.Field("notifyID", &PermanentNotifyData::notifyID).Required();
    type.Field("type", &PermanentNotifyData::type);
    type.Field("notifyStringID", &PermanentNotifyData::notifyStringID).Required().Names(TextIds());
    type.Field("notifyIcon", &PermanentNotifyData::notifyIcon);
}

void ObtainLeftNotifierScript::Describe(Type<ObtainLeftNotifierScript>& type) {
    type.Field("root", &ObtainLeftNotifierScript::root).Required();
    type.Field("entrySpacing", &ObtainLeftNotifierScript::entrySpacing);
    type.Field("permanentNotifyData", &ObtainLeftNotifierScript::permanentNotifyData);
    type.Field("hasMaximumDisplay", &ObtainLeftNotifierScript::hasMaximumDisplay);
    type.Field("maxDisplay", &ObtainLeftNotifierScript::maxDisplay);
}
VARUK_REGISTER(ObtainLeftNotifierScript);

void ObtainLeftNotifierScript::AddNotify(PermanentNotifyID id) {
    PermanentNotifyData* cause = FindCause(id);
    // Only the step from 0 to 1 queues a notice: three calls leave a count of 3 and one notice.
    if (!cause || cause->notifyCounter++ > 0) return;
    queue.push_back({.textID = cause->notifyStringID, .type = cause->type, .icon = cause->notifyIcon});
}

void ObtainLeftNotifierScript::RemoveNotify(PermanentNotifyID id) {
    PermanentNotifyData* cause = FindCause(id);
    // `ClearNotify` sets the count back to 0, so a removal too many doesn't leave it at -1.
    if (cause && --cause->notifyCounter <= 0) ClearNotify(id);
}

void ObtainLeftNotifierScript::ClearNotify(PermanentNotifyID id) {
    PermanentNotifyData* cause = FindCause(id);
    if (!cause) return;
    cause->notifyCounter = 0;
    // The notice may still be waiting or already be up, so both places are searched, by text ID.
    std::erase_if(queue, [&](const LeftNotifyData& data) { return data.textID == cause->notifyStringID; });
    for (const auto& entry : showingNotify) {
        if (entry->EntryID() == cause->notifyStringID) entry->DeactivateNotif();
    }
    Restack();
}

bool ObtainLeftNotifierScript::IsNotifyExist(PermanentNotifyID id) {
    const PermanentNotifyData* cause = FindCause(id);
    return cause && cause->notifyCounter > 0;
}

void ObtainLeftNotifierScript::ClearAllNotify() {
    queue.clear();
    // As the counts stay, a cause still above 0 gets no new notice until it has dropped to 0 and
    // occurs again.
    for (const auto& entry : std::exchange(showingNotify, {})) entry->DeactivateNotif();
}

void ObtainLeftNotifierScript::HideAllNotif(bool hide) {
    for (const auto& entry : showingNotify) entry->SetHidden(hide);
}

void ObtainLeftNotifierScript::OnFrame() {
    if (queue.empty()) return;
    const Handle<LeftNotifierEntry> entry = FreeEntry();
    if (!entry) return;
    // An entry that ended by its lifetime stays listed until a `Restack`. Taking it out here keeps
    // it from being listed twice.
    std::erase(showingNotify, entry);
    entry->Show(queue.front());
    queue.pop_front();
    showingNotify.push_back(entry);
    Restack();
}

PermanentNotifyData* ObtainLeftNotifierScript::FindCause(PermanentNotifyID id) {
    const auto found = std::ranges::find(permanentNotifyData, id, &PermanentNotifyData::notifyID);
    // Points into the vector, so that counts changed through it last.
    return found == permanentNotifyData.end() ? nullptr : &*found;
}

/// None while the next notice has to wait.
Handle<LeftNotifierEntry> ObtainLeftNotifierScript::FreeEntry() const {
    Handle<LeftNotifierEntry> free;
    int displayCount = 0;
    // The objects of free entries are switched off, so the search has to include inactive ones.
    for (const auto& entry : root->GetAllInChildren<LeftNotifierEntry>(Search::IncludeInactive)) {
        // Notices enter one at a time.
        if (entry->IsTransitioningIn()) return nullptr;
        if (entry->IsActive()) {
            ++displayCount;
        } else if (!free) {
            free = entry;
        }
    }
    // Hidden and departing entries count too, as only Idle ones are free: with a `maxDisplay` of
    // 8, a ninth notice waits until one of the eight is Idle.
    return hasMaximumDisplay && displayCount >= maxDisplay ? nullptr : free;
}

void ObtainLeftNotifierScript::Restack() {
    std::erase_if(showingNotify, [](const auto& entry) { return !entry->IsStaying(); });
    auto newerCount = static_cast<float>(showingNotify.size());
    // The newest gets height 0 and each older one lies a step further: three entries with a
    // spacing of 50 go to -100, -50 and 0.
    for (const auto& entry : showingNotify) entry->MoveSlot(--newerCount * -entrySpacing);
}

}  // namespace varuk
