#pragma once

#include <deque>

#include "core/foundation/Singleton.h"
#include "ui/notices/LeftNotifierEntry.h"

namespace varuk {

enum class PermanentNotifyID {
    Undefined,
    ObstacleMachineBroken,
    ObstacleEmployeeComplain,
    ObstacleFlooding,
    ObstacleGrafiti,
    ObstacleVomit,
    CustomerPrinting,
    CustomerDelivery,
    CustomerBakso,
    CustomerStuck,
    ObstacleCustomerNaked,
    ObstacleCustomerStuck,
    ObstacleBajuKetinggalan,
    ObstacleBomby,
};

/// A cause of a lasting notice.
struct PermanentNotifyData {
    static void Describe(Type<PermanentNotifyData>& type);

    PermanentNotifyID notifyID = PermanentNotifyID::Undefined;
    PopUpType type = PopUpType::PermanentNormal;
    std::string notifyStringID;
    const Sprite* notifyIcon = nullptr;
    int notifyCounter = 0;
};

/// Notices that stack at the left edge for as long as their causes last. A cause that content does not list
/// is ignored. It comes with the `PopupTextManager`.
class ObtainLeftNotifierScript : public SceneInstance<ObtainLeftNotifierScript> {
public:
    static void Describe(Type<ObtainLeftNotifierScript>& type);

    /// These count the occurrences of a cause, whose notice shows while there are any.
    void AddNotify(PermanentNotifyID id);
    void RemoveNotify(PermanentNotifyID id);
    void ClearNotify(PermanentNotifyID id);
    bool IsNotifyExist(PermanentNotifyID id);

    /// Sends every notice away. The causes keep their counts.
    void ClearAllNotify();
    void HideAllNotif(bool hide);

private:
    void OnFrame() override;

    PermanentNotifyData* FindCause(PermanentNotifyID id);
    Handle<LeftNotifierEntry> FreeEntry() const;
    void Restack();

    /// Its children are the entries, hidden.
    Handle<Object> root;
    float entrySpacing = 0;
    std::vector<PermanentNotifyData> permanentNotifyData;
    bool hasMaximumDisplay = false;
    int maxDisplay = 8;

    std::deque<LeftNotifyData> queue;
    /// Oldest first.
    std::vector<Handle<LeftNotifierEntry>> showingNotify;
};

}  // namespace varuk
