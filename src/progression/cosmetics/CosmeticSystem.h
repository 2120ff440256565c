#pragma once

#include <vector>

#include "core/foundation/Singleton.h"
#include "core/save/SaveRecords.h"
#include "engine/scene/Event.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class Button;
class ImageBox;
class LanguageText;
class Sprite;
class Template;

/// Saved as its number.
enum class CosmeticTheme { Default, Lebaran, Jawa, Padang, Jepang };
/// What a theme dresses.
enum class CosmeticObject {
    RiceCooker,
    FryingPan,
    AssemblingTable,
    CoolerBox,
    StorageRack,
    TentArea1,
    TentArea2,
    TentArea3,
    TentArea4,
    UtensilTable
};

/// Something that a theme dresses: the themed visual hangs under `visualRoot`, in place of its own.
class ICosmeticObject : public Component {
public:
    static void Describe(Type<ICosmeticObject>& type);

    /// Takes the visual as its look: its own goes for good, and the themed one before is released.
    virtual void SetObjectVisual(Object& visual);
    Handle<Object> ObjectVisual() const { return objectVisual; }

private:
    Handle<Object> visualRoot;
    Handle<Object> currentVisual;
    Handle<Object> objectVisual;
};

/// One area of the stall's tent.
class TendaVarukTombi : public ICosmeticObject {
public:
    static void Describe(Type<TendaVarukTombi>& type);
};

/// A kitchen station's dressing, for the themes.
class CosmeticDress : public ICosmeticObject {
public:
    static void Describe(Type<CosmeticDress>& type);
};

class TendaVarukVisualManager : public SceneInstance<TendaVarukVisualManager> {
public:
    static void Describe(Type<TendaVarukVisualManager>& type);

    /// Areas 1 to 4; none otherwise.
    Handle<TendaVarukTombi> GetTendaVaruk(int area) const;

private:
    Handle<TendaVarukTombi> tendaArea1;
    Handle<TendaVarukTombi> tendaArea2;
    Handle<TendaVarukTombi> tendaArea3;
    Handle<TendaVarukTombi> tendaArea4;
};

/// Which visual a theme gives one object, by the object's tier when it has tiers.
struct CosmeticContainer {
    static void Describe(Type<CosmeticContainer>& type);

    void EquipCosmetic();
    void EquipCosmeticWithTier();
    Handle<Object> GetTargetObject() const;
    /// -1 for an object without tiers, or when its owner is missing.
    int GetTargetObjectTier() const;

    CosmeticObject targetObject = CosmeticObject::RiceCooker;
    CosmeticTheme theme = CosmeticTheme::Default;
    bool affectedByTier = false;
    const Template* cosmeticAsset = nullptr;
    std::vector<const Template*> tierCosmeticAsset;
    Handle<Object> _targetObject;
    int _currentObjectTier = -1;

private:
    void Create(const Template& asset) const;
};

/// Dresses the stall's kitchen and tent in the chosen theme, and keeps the choice for the save.
class CosmeticSystem : public SceneInstance<CosmeticSystem> {
public:
    static void Describe(Type<CosmeticSystem>& type);

    /// Dresses every object again, also in the theme it wears already. The next full save keeps it.
    void ChangeTheme(CosmeticTheme theme);
    void UpdateObjectTheme(CosmeticObject target);
    CosmeticContainer* GetCosmeticContainer(CosmeticTheme theme, CosmeticObject obj);
    static void DestroyCurrentObject(Object& obj);
    CosmeticData Save() const { return {static_cast<int>(CurrentUsedTheme)}; }
    /// Dresses nothing: the dressing follows once the kitchen stands.
    void Load(const CosmeticData& data);
    bool CanInitialize() const;
    void WaitForInitialize(std::function<void()> callback);

    CosmeticTheme CurrentUsedTheme = CosmeticTheme::Default;

private:
    void OnStart() override;
    Routine AwaitKitchen(std::function<void()> callback);
    std::vector<CosmeticContainer>* ListOf(CosmeticObject obj);

    std::vector<CosmeticContainer> riceCooker;
    std::vector<CosmeticContainer> fryingPan;
    std::vector<CosmeticContainer> assemblingTable;
    std::vector<CosmeticContainer> coolerBox;
    std::vector<CosmeticContainer> storageRacks;
    std::vector<CosmeticContainer> tentArea1;
    std::vector<CosmeticContainer> tentArea2;
    std::vector<CosmeticContainer> tentArea3;
    std::vector<CosmeticContainer> tentArea4;
    std::vector<CosmeticContainer> utensilTable;
};

/// A theme on the theme screen.
struct CosmeticProduct {
    static void Describe(Type<CosmeticProduct>& type);

    CosmeticTheme theme = CosmeticTheme::Default;
    std::string cosmeticName;
    const Sprite* cosmeticSprite = nullptr;
    bool IsUsed = false;
};

class UICosmeticEntry : public Component {
public:
    static void Describe(Type<UICosmeticEntry>& type);

    void Refresh();
    /// Dresses the stall in this theme.
    void EquipButton();

    CosmeticProduct Product;
    Event<> onCosmeticEquiped;

private:
    void OnStart() override;

    Handle<LanguageText> cosmeticName;
    Handle<ImageBox> itemSprite;
    Handle<Object> equipButton;
    Handle<Object> equipIndicator;
};

/// The list of themes, in a tab of the exclusive store.
class UICosmetic : public PanelScreen {
public:
    static void Describe(Type<UICosmetic>& type);

    void InitializeUI();
    void RefreshUI();

protected:
    void OnOpen() override { InitializeUI(); }

private:
    std::vector<Handle<UICosmeticEntry>> productEntry;
    bool _isInitialize = false;
};

}  // namespace varuk
