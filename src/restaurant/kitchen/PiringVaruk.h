#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "restaurant/kitchen/Ingredient.h"
#include "world/items/IItemProperties.h"

namespace varuk {

class BuildItem;
class TextLabel;

/// What a plate carries. Portions are named, and only by name: `Dish{.tombi = true, .nasi = true}` compiles,
/// `Dish{true, false, true}` does not, since the orders of the flags differ from place to place.
struct Dish {
    /// Stands first, and takes no flag.
    struct ByNameOnly {
        explicit ByNameOnly() = default;
        bool operator==(const ByNameOnly&) const = default;
    };
    [[no_unique_address]] ByNameOnly byNameOnly{};
    bool tombi = false;
    bool lalap = false;
    bool nasi = false;
    bool sambal = false;
    bool takeAway = false;
};

/// A plate of fried fish, wherever it is: being assembled, waiting in a slot, in a hand, on a table. Its
/// state travels as seven fields: fish, vegetables, rice, sambal, takeaway, the customer's object and number,
/// as "True|True|True|False|False|0|0".
class PiringVaruk : public Component, public IItemProperties {
public:
    static void Describe(Type<PiringVaruk>& type);

    std::string GetItemProperties() const override;
    /// Changes nothing when the text is empty or any of its first five fields is not "true" or "false". Five
    /// fields set only the portions; six also the customer; seven also the number, and show it all.
    void SetItemProperties(const std::string& itemProperties) override;

    Dish GetDish() const {
        return {.tombi = HasTombi,
                .lalap = HasLalap,
                .nasi = HasRice,
                .sambal = HasSambal,
                .takeAway = IsTakeAway};
    }
    bool HasIngredient(Ingredient ingredient) const;
    /// The item that the plate becomes in a hand.
    const BuildItem* PickedUpItem() const { return varukPickable; }
    /// It counts as a dish only with fish on it.
    bool IsVarukTombiFinish() const { return HasTombi; }
    /// The card with the customer's number.
    Handle<Object> CanvasNum() const { return canvasNum; }

    /// A plate holds one portion of each kind; each grows into place.
    void AddIngredient(Ingredient ingredient);
    void AddNasi();
    void AddTombi();
    void AddLalap();
    void AddSambal();
    void SetTakeAway();
    /// Shows what the fields call for.
    void SetVisual();
    /// Empties it, but keeps whom it was for.
    void ResetPiring();
    /// Puts the plate item into the player's selected hand slot, which the caller has seen to be empty, and
    /// empties this one.
    void TakePiring();

    bool HasRice = false;
    bool HasLalap = false;
    bool HasTombi = false;
    bool HasSambal = false;
    bool IsTakeAway = false;
    /// The identity of the customer's object; 0 for nobody in particular.
    int TargetCustId = 0;
    /// The number shown above that customer; 0 or less for none.
    int TargetCustNum = 0;

    static constexpr float VISUAL_DURATION = 0.75f;

private:
    void OnCreate() override;
    void Grow(const Handle<Object>& visual, Vec3 fullScale);
    void ShowNumber();

    /// The item that the plate becomes in a hand.
    const BuildItem* varukPickable = nullptr;
    Handle<Object> nasiVisual;
    Handle<Object> lalapVisual;
    Handle<Object> tombiVisual;
    Handle<Object> sambalVisual;
    Handle<Object> takeAwaySambalVisual;
    Handle<Object> normalVisual;
    Handle<Object> takeAwayVisual;
    Handle<Object> canvasNum;
    Handle<TextLabel> custNumText;

    // The portions' own sizes, to which they grow.
    Vec3 nasiScale{1};
    Vec3 lalapScale{1};
    Vec3 tombiScale{1};
    Vec3 sambalScale{1};
};

}  // namespace varuk
