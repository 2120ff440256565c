#pragma once

#include "core/utilities/ObjectsToActivateDeactivate.h"
#include "player/interaction/TriggerEventBaseClass.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class Bar;
class BuildItem;
class ImageBox;
class LanguageText;
class Template;
struct DeliveryOrder;

/// A row of the tracker for an order that has arrived.
class ItemArrivedEntry : public Component {
public:
    static void Describe(Type<ItemArrivedEntry>& type);

    void InitializeEntry(const BuildItem* item);
    void ResetEntry();
    bool IsUsed() const { return isUsed; }

private:
    const BuildItem* item = nullptr;
    Handle<ImageBox> itemIcon;
    Handle<LanguageText> itemName;
    bool isUsed = false;
};

/// A row of the tracker for an order on its way, with the days left.
class ItemOnDeliveryEntry : public Component {
public:
    static void Describe(Type<ItemOnDeliveryEntry>& type);

    void InitializeEntry(const BuildItem* item, int deliveryTime, int currentDeliveryTime);
    void SetProgress(int deliveryTime, int currentTime);
    void ResetEntry();
    bool IsUsed() const { return isUsed; }

private:
    const BuildItem* item = nullptr;
    Handle<ImageBox> itemIcon;
    Handle<LanguageText> itemName;
    Handle<Bar> progressBar;
    Handle<LanguageText> progressText;
    bool isUsed = false;
};

/// Lists what is on its way and what has arrived, and offers a video that brings everything at once.
class AppDeliveryTracker : public PanelScreen {
public:
    static void Describe(Type<AppDeliveryTracker>& type);

    void InitializeUI() { UpdateTrackingStatus(); }
    void UpdateTrackingStatus();
    /// Frees every row.
    void RefreshEntry();
    Handle<ItemArrivedEntry> GetArrivedEntry();
    Handle<ItemOnDeliveryEntry> GetOnDeliveryEntry();
    void OnClickAdsInstant();

private:
    void OnOpen() override { UpdateTrackingStatus(); }
    void OnClosed() override { RefreshEntry(); }

    Handle<Object> noDeliveryInfo;
    Handle<Object> deliveryTracker;
    const Template* arrivedEntry = nullptr;
    Handle<Object> itemArrivedEntryRoot;
    Handle<Object> itemArrivedPanel;
    Handle<Object> noItemArrivedInfo;
    const Template* onDeliveryEntry = nullptr;
    Handle<Object> itemOnDeliveryEntryRoot;
    Handle<Object> onDeliveryPanel;
    Handle<Object> noItemOnDeliveryPanel;
};

/// The tracker's icon, with a count of what is on its way and of what waits to be opened.
class AppDeliveryTrackerButton : public Component {
public:
    static void Describe(Type<AppDeliveryTrackerButton>& type);

    void UpdateStatus();

private:
    void OnStart() override;

    Handle<Object> arriveIndicator;
    Handle<Object> deliverIndicator;
    Handle<LanguageText> arriveCounter;
    Handle<LanguageText> deliverCounter;
};

/// The home PC's desktop: the tracker, whether the stall is open, and a power cut.
class PcOpScreen : public PanelScreen {
public:
    static void Describe(Type<PcOpScreen>& type);

    void RefreshUI();
    void RefreshWarnetOpenStatus();
    void OnClickToggleWarnetOpenStatus();
    void SetMatiListrik(bool isMatiListrik);
    /// Leaves the desk for photo mode; not during the tutorial.
    void OpenPhotoMode();
    void SetScreenAsPC(bool state);
    void DisableExit(bool state);

    Event<bool> OnOpenPC;

private:
    void OnOpen() override { RefreshUI(); }
    /// The player still faces the PC, and is offered it again at once.
    void OnClose() override;

    bool _isPCOpen = true;
    ObjectsToActivateDeactivate activeOnStatusWarnetOpen;
    Handle<Object> matiListrikScreen;
    bool _isMatiListrik = false;
    std::vector<Handle<Object>> disableOnLootbox;
    Handle<AppDeliveryTracker> appTracker;
    Handle<AppDeliveryTrackerButton> appTrackerButton;
    Handle<Component> _btnSound;
};

/// Sitting down at the PC: its desktop opens, seen through the PC's own camera.
class PcOpScript : public TriggerEventBaseClass {
public:
    static void Describe(Type<PcOpScript>& type);

    static constexpr const char* kScreen = "pc";

private:
    void OnStart() override;
    void OnInteract() override;

    Handle<Object> pcViewCamera;
};

}  // namespace varuk
