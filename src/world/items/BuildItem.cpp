/*
 * Loads, checks and spawns the items that can stand in the world. Load fills in what content
 * leaves out before the base class reads the fields: first a template ID, then an icon made from
 * that template. An item can still end up without a template; IsValid reports that, and Spawn
 * refuses it. Spawning makes the object first and then hands it its saved state as text.
 */
#include "world/items/BuildItem.h"

#include "engine/Engine.h"
#include "engine/widgets/Sprite.h"
#include "world/items/IItemProperties.h"

namespace varuk {

void BuildItem::Describe(Type<BuildItem>& type) {
    type.Base<ItemData>();
    // The member cannot share its key's name, since `template` is a C++ keyword.
    type.Field("template", &BuildItem::source);
    type.Field("ghostCache", &BuildItem::ghostCache);
    type.Field("itemNameTextColor", &BuildItem::itemNameTextColor);
    type.Field("isKinematicOnPlace", &BuildItem::isKinematicOnPlace);
    type.Field("dontSaveObject", &BuildItem::dontSaveObject);
    type.Field("needHoldToPickup", &BuildItem::needHoldToPickup);
    type.Field("onlyPickupPlaceWhenLaundryClosed", &BuildItem::onlyPickupPlaceWhenLaundryClosed);
    type.Field("cantBePlaced", &BuildItem::cantBePlaced);
    type.Field("cantBeThrown", &BuildItem::cantBeThrown);
    type.Field("notPlaceableOnTable", &BuildItem::notPlaceableOnTable);
    type.Field("isWallObject", &BuildItem::isWallObject);
    type.Field("isCeilingObject", &BuildItem::isCeilingObject);
    type.Field("ratingIncrease", &BuildItem::ratingIncrease);
    type.Field("deliveryCrateSize", &BuildItem::deliveryCrateSize);
    type.Field("movementSpeedModifier", &BuildItem::movementSpeedModifier);
    type.Field("howToGetSprite", &BuildItem::howToGetSprite);
}
VARUK_REGISTER(BuildItem);
VARUK_REGISTER(QuestItem);

void BuildItem::Load(const Node& node, Reader& reader) {
    // The template default must come before the icon default, which is built from it. An item with
    // the ID "chair" and neither key gets "items/chair" and then "template/items/chair".
    const Node fields = WithDefault(node, "template", "items/" + Id());
    const std::string& templateId = fields["template"].Text();
    // The icon default is added only if content has a template under this ID. Otherwise the fields
    // go on without it, and Validate complains if the item has a template but no icon.
    const bool canBePictured = GetContent().Find<Template>(templateId) != nullptr;
    ItemData::Load(canBePictured ? WithDefault(fields, "itemSprite", "template/" + templateId) : fields,
                   reader);
}

void BuildItem::Validate(Validation& validation) const {
    ItemData::Validate(validation);
    // An item without a template passes without an icon.
    validation.Require(!source || ItemSprite(),
                       "it needs an itemSprite, or a template with an ID to picture");
    validation.Require(!isWallObject || !isCeilingObject, "it cannot hang on both walls and ceilings");
}

Object& BuildItem::Spawn(const std::string& itemProperties, const SpawnOptions& options) const {
    if (!source) throw Fault("item " + Id() + " has no template");
    Object& object = source->Spawn(options);
    // The text is handed over even when it is empty. An object without such a component drops it
    // silently.
    if (const auto state = object.Get<IItemProperties>()) state->SetItemProperties(itemProperties);
    return object;
}

bool BuildItem::IsValid() const {
    // This logs on every call for such an item, so a check repeated each frame would flood the
    // log.
    if (!source) Log::Error("item {}: its template is missing", Id());
    return source != nullptr;
}

void BuildItemContainer::Describe(Type<BuildItemContainer>& type) {
    type.Field("items", &BuildItemContainer::items).Required();
}
VARUK_REGISTER(BuildItemContainer);

}  // namespace varuk
