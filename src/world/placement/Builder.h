#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Event.h"

namespace varuk {

class Animator;
class BuildItem;
class BuildItemContainer;
class Button;
class Camera;
class ImageBox;
class ObjectPlacer;
class ObjectSelector;
class Outline;
class Template;
class TextLabel;
class WidgetGroup;

/// A menu of items to build.
class IItemSelectionUI {
public:
    virtual void ToggleMenu() = 0;
    virtual void ToggleMenu(bool val) = 0;
    virtual void CollapseMenu() = 0;
    virtual void Populatemenu(const BuildItemContainer& container, ObjectSelector& selector) = 0;

protected:
    virtual ~IItemSelectionUI() = default;
};

/// A free-building menu beside a placer: its key shows the menu and the ghost, and the item chosen in the
/// menu becomes the ghost's. Only a scene that carries it has it; the game's own placing does not use it.
class ObjectSelector : public Component {
public:
    static void Describe(Type<ObjectSelector>& type);

    void Toggle(bool val);
    void Toggle() { Toggle(!isOpen); }
    void Enable(bool val);
    void UseItem(int index);
    void CastOnCollapseEvent(bool val) { OnMenuCollapse.Raise(val); }

    bool IsOpen() const { return isOpen; }

    Event<bool> OnMenuToggle;
    Event<bool> OnMenuCollapse;
    Event<int> OnItemSelect;

private:
    void OnStart() override;
    void OnFrame() override;

    const BuildItemContainer* buildObjectList = nullptr;
    const Template* menuTemplate = nullptr;
    std::string CollapseMenuKey = "Build Collapse";
    std::string activeKey = "Build Menu";
    /// Puts the ghost's item where it stands.
    std::string placeKey = "Build Place";
    Handle<ObjectPlacer> objPlacer;
    IItemSelectionUI* builderUI = nullptr;
    Handle<Object> menu;
    bool isActive = true;
    bool isOpen = false;
};

/// One button of the menu.
class BuilderObjectUI : public Component {
public:
    static void Describe(Type<BuilderObjectUI>& type);

    /// Shows the item's ID and icon, unselected.
    void SetUp(const BuildItem& item);
    void Select(bool val);
    void AddButtonListner(std::function<void(int)> callback, int myIndex);

private:
    Handle<Button> btn;
    Color selectColor{0, 1, 0, 1};
    Color notSelectColor{0, 0, 0, 0};
    Handle<TextLabel> itemName;
    Handle<ImageBox> itemImage;
    Handle<ImageBox> borderImg;
};

/// The menu: a grid of buttons, one an item, that can be folded away to its collapse button.
class BuilderUI : public Component, public IItemSelectionUI {
public:
    static void Describe(Type<BuilderUI>& type);

    void ToggleMenu() override;
    void ToggleMenu(bool val) override;
    void CollapseMenu() override { SetIsCollapsed(!isMenuCollapsed, !isMenuCollapsed); }
    void Populatemenu(const BuildItemContainer& container, ObjectSelector& selector) override;
    void SetIsCollapsed(bool val, bool callbackEventValue);
    bool isCollapsed() const { return isMenuCollapsed; }
    void SetSelectedItem(Handle<BuilderObjectUI> item, bool canCollapse);
    bool IsShown() const;

private:
    void OnCreate() override;

    Handle<Object> ButtonsParent;
    const Template* buttonTemplate = nullptr;
    Handle<TextLabel> CollapseMenuButtonText;
    bool collapseAfterSelect = false;
    Handle<WidgetGroup> cv;
    Handle<Animator> anim;
    bool isMenuCollapsed = false;
    Handle<BuilderObjectUI> selectedObject;
    ObjectSelector* selector = nullptr;
};

/// Outlines whatever the look ray meets, and deletes it on a key. A tool for building scenes.
class ObjectRemover : public Component {
public:
    static void Describe(Type<ObjectRemover>& type);

    void Activate(bool val);
    void SetOutlineColor(Color color);
    void AddIgnoreTag(const std::string& tag);
    void RemoveIgnoreTag(const std::string& tag);
    void ResetIgnoreTags() { ignoredTags.clear(); }
    bool hasIgnoreTag(const std::string& tag) const;

    bool IsEnabled() const { return isEnabled; }
    Handle<Object> Selected() const { return selected_object; }

private:
    void OnStart() override;
    void OnFrame() override;
    void UpdateSelection();
    void Deselect();

    Handle<Camera> cam;
    LayerMask hitLayers = kQueryLayers;
    std::vector<std::string> ignoredTags;
    float maxHitDistance = 10;
    bool removeInScreenCenter = false;
    bool shouldDisablePlacer = true;
    bool useOutline = true;
    bool useCustomOutlineColor = true;
    Color outlineColor{1, 0, 0, 1};
    std::string Toggle_Key = "Remover Toggle";
    std::string Delete_key = "Remover Delete";
    Handle<ObjectPlacer> object_placer;
    Handle<ObjectSelector> object_selector;
    bool isEnabled = false;
    Handle<Object> selected_object;
    /// The outline that selecting added, and so removes again.
    Handle<Outline> addedOutline;
};

}  // namespace varuk
