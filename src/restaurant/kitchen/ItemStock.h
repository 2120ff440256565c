#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "restaurant/kitchen/Ingredient.h"
#include "world/items/IItemProperties.h"

namespace varuk {

class Animator;
class BuildItem;
class ImageBox;
class PickablesScript;
class Sprite;

/// Shows one icon on every image of a stock item's label.
class StockItemCanvasManager : public Component {
public:
    static void Describe(Type<StockItemCanvasManager>& type);

    void SetSprite(const Sprite* sprite);

private:
    std::vector<Handle<ImageBox>> images;
};

/// An item that carries some units of one ingredient: a pack, a sack, a tray, a crate.
template <class T>
class BaseItemStock : public Component {
public:
    static void Describe(Type<BaseItemStock>& type);

    /// Plays the opening, which it keeps while hidden.
    void OpenBox();
    bool IsBoxOpen() const { return _isBoxOpen; }

    /// Whose icon its label shows; may be absent.
    Handle<PickablesScript> content;
    T type = T::Undefined;
    int stockAmount = 0;

protected:
    void OnStart() override;
    void OnEnable() override;

    /// Has the parameter "Open".
    Handle<Animator> anim;
    Handle<StockItemCanvasManager> iconManager;
    bool _isBoxOpen = false;
};

/// Raw stock, which the cooler box stores and the utensils cook. Its amount is its template's.
class VarukStock : public BaseItemStock<Ingredient> {
public:
    static void Describe(Type<VarukStock>& type);

    /// What cooking it gives, and what an overcooked batch becomes.
    const BuildItem* produceItem = nullptr;
    const BuildItem* overcookItem = nullptr;
};

/// Ready stock: cooked rice, fried fish, vegetables, chilies. Its state is "amount|overcooked", as "8|FALSE".
class VarukIngredient : public BaseItemStock<Ingredient>, public IItemProperties {
public:
    static void Describe(Type<VarukIngredient>& type);

    std::string GetItemProperties() const override;
    /// Changes nothing when the text is empty or is not such a pair.
    void SetItemProperties(const std::string& itemProperties) override;

    /// The player cannot put it on the assembling table.
    bool isOvercooked = false;
};

/// The stock string of so many units: "8|FALSE".
std::string StockString(int amount, bool overcooked);

}  // namespace varuk
