/*
 * Stock items that carry units of one ingredient, and the text form in which a ready one travels.
 * At start an item passes its content's sprite to the label manager, which puts it on the label's
 * images. Opening sets both a flag and an animator parameter, and the flag lets OnEnable repeat
 * the opening. VarukIngredient writes its state with GetItemProperties and reads it back with
 * SetItemProperties, which also opens the box.
 */
#include "restaurant/kitchen/ItemStock.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/ImageBox.h"
#include "restaurant/kitchen/PropertyFields.h"
#include "world/items/BuildItem.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {

void StockItemCanvasManager::Describe(Type<StockItemCanvasManager>& type) {
    type.Field("images", &StockItemCanvasManager::images);
}
VARUK_REGISTER(StockItemCanvasManager);

void StockItemCanvasManager::SetSprite(const Sprite* sprite) {
    for (const Handle<ImageBox>& image : images)
        if (image) image->SetSprite(sprite);
}

template <class T>
void BaseItemStock<T>::Describe(Type<BaseItemStock>& type) {
    type.Field("content", &BaseItemStock::content);
    type.Field("type", &BaseItemStock::type);
    type.Field("stockAmount", &BaseItemStock::stockAmount);
    type.Field("anim", &BaseItemStock::anim);
    type.Field("iconManager", &BaseItemStock::iconManager);
    type.State("isBoxOpen", &BaseItemStock::_isBoxOpen);
    type.Operation("OpenBox", &BaseItemStock::OpenBox);
}

template <class T>
void BaseItemStock<T>::OpenBox() {
    _isBoxOpen = true;
    if (anim) anim->SetBool("Open", true);
}

template <class T>
void BaseItemStock<T>::OnStart() {
    // Without a content, a label or an item to place, the images keep the sprite they already
    // have.
    if (content && iconManager && content->itemToPlace)
        iconManager->SetSprite(content->itemToPlace->ItemSprite());
}

template <class T>
void BaseItemStock<T>::OnEnable() {
    // An animator forgets its pose while hidden.
    if (_isBoxOpen) OpenBox();
}

// The template's members are defined in this file alone, so each type it is used with needs its
// own instantiation here.
template class BaseItemStock<Ingredient>;

void VarukStock::Describe(Type<VarukStock>& type) {
    type.Base<BaseItemStock<Ingredient>>();
    type.Field("produceItem", &VarukStock::produceItem);
    type.Field("overcookItem", &VarukStock::overcookItem);
}
VARUK_REGISTER(VarukStock);

void VarukIngredient::Describe(Type<VarukIngredient>& type) {
    type.Base<BaseItemStock<Ingredient>>();
    type.Field("isOvercooked", &VarukIngredient::isOvercooked);
}
VARUK_REGISTER(VarukIngredient);

std::string StockString(int amount, bool overcooked) {
    return std::to_string(amount) + (overcooked ? "|TRUE" : "|FALSE");
}

std::string VarukIngredient::GetItemProperties() const {
    return StockString(stockAmount, isOvercooked);
}

void VarukIngredient::SetItemProperties(const std::string& itemProperties) {
    if (itemProperties.empty()) return;
    const auto fields = SplitPropertyFields(itemProperties);
    // The split gives at least one field, so the first can be read unchecked. The second may be
    // missing: "8" alone counts as damaged.
    const auto amount = ReadInteger(fields[0]);
    const auto overcooked = fields.size() > 1 ? ReadBooleanWord(fields[1]) : std::nullopt;
    // A damaged save must not turn a tray into something else.
    if (!amount || !overcooked) return;
    stockAmount = *amount;
    isOvercooked = *overcooked;
    // An inactive item keeps its flag as it was, so enabling it later opens it only if it was open
    // before.
    if (GetObject().IsActive()) OpenBox();
}

}  // namespace varuk
