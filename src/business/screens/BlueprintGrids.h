#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace varuk {

class Button;
class ImageBox;
class LanguageText;
class LaundryUpgradeBlueprintUiScript;
struct BusinessUpgradeFeatureContainer;
struct BusinessUpgradeRoomContainer;
enum class BusinessFeatureIDEnum;
enum class BusinessRoomIDEnum;

/// One requirement of a locked entry, ticked once it is met.
struct UnlockReqGrid {
    static void Describe(Type<UnlockReqGrid>& type);

    Handle<Object> gridPanel;
    Handle<Object> checkmark;
    Handle<LanguageText> reqDescText;
};

/// What a room entry and a feature entry of the blueprint share: its name, and whether it is owned, for sale
/// or locked behind a rank and rooms.
class BlueprintUIGrid : public Component {
public:
    using ImpliedBase = BlueprintUIGrid;

    static void Describe(Type<BlueprintUIGrid>& type);

    void RefreshUI(LaundryUpgradeBlueprintUiScript& screen);
    void SetSelected(bool isSelected);

protected:
    /// What the entry shows, in the terms that rooms and features share.
    struct Terms {
        std::string enumName;
        bool isUnlocked = false;
        bool isReadyToUnlock = false;
        std::string price;
        int rankRequirement = 0;
        bool hasRequiredRooms = false;
        bool isRequiredRoomsUnlocked = false;
        std::string reqRoomsDescStringID;
    };
    /// The terms of a room or a feature, which name their fields alike.
    template <class Container>
    static Terms TermsOf(const Container& unlockable, std::string_view enumName, bool isReadyToUnlock);

    virtual std::optional<Terms> Look() = 0;
    virtual void Buy() = 0;
    /// Before the look is drawn; a feature shows its icon.
    virtual void Dress() {}

    LaundryUpgradeBlueprintUiScript* Blueprint() const { return blueprint; }

    Handle<LanguageText> name;
    Handle<LanguageText> desc;
    Handle<Button> selectBtn;
    Handle<Object> selectedIndicator;
    std::vector<Handle<Object>> objectsToActivateWhenSelected;
    std::vector<Handle<Object>> objectsToDeactivateWhenBought;
    Handle<Button> buyBtn;
    Handle<LanguageText> buyBtnText;
    Handle<Object> unlockedIndicator;
    Handle<Object> lockedPanel;
    /// The rank, and the rooms.
    std::array<UnlockReqGrid, 2> unlockReq;
    Handle<Object> comingSoonText;

private:
    virtual void Select() = 0;

    LaundryUpgradeBlueprintUiScript* blueprint = nullptr;
};

class BlueprintUIRoomGrid : public BlueprintUIGrid {
public:
    static void Describe(Type<BlueprintUIRoomGrid>& type);

    BusinessRoomIDEnum RoomID() const { return roomID; }

private:
    std::optional<Terms> Look() override;
    void Buy() override;
    void Select() override;

    BusinessRoomIDEnum roomID{};
};

class BlueprintUIFeatureGrid : public BlueprintUIGrid {
public:
    static void Describe(Type<BlueprintUIFeatureGrid>& type);

    BusinessFeatureIDEnum FeatureID() const { return featureID; }

private:
    std::optional<Terms> Look() override;
    void Buy() override;
    void Select() override;
    void Dress() override;

    BusinessFeatureIDEnum featureID{};
    std::vector<Handle<ImageBox>> featureImg;
};

}  // namespace varuk
