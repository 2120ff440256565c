/*
 * Keeps the number on a table stand, steps it on a flip, and carries it as text while the item has
 * no object. Restoring and flipping both go through Show, which stores the number and rewrites the
 * card only when it has changed.
 */
#include <charconv>

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "world/items/IItemProperties.h"

namespace varuk {
namespace {

/// A flip stand that shows a table's number. Its property string is that number.
class TableNumber : public Component, public IItemProperties {
public:
    static void Describe(Type<TableNumber>& type) {
        type.Field("card", &TableNumber::card).Required();
        type.Field("highest", &TableNumber::highest);
        type.State("number", &TableNumber::number);
        type.Operation("Flip", &TableNumber::Flip);
    }

    // The starting number is written as an empty text, the same as an item with no state.
    std::string GetItemProperties() const override { return number == 1 ? "" : std::to_string(number); }
    void SetItemProperties(const std::string& itemProperties) override {
        int value = 1;
        // On empty, unreadable or overflowing text from_chars leaves the value at 1. A readable
        // "40" is clamped to 12 when that is the highest.
        std::from_chars(itemProperties.data(), itemProperties.data() + itemProperties.size(), value);
        Show(std::clamp(value, 1, highest));
    }

    // With a highest of 12, 5 gives 6, and 12 gives 12 % 12 + 1 = 1.
    void Flip() { Show(number % highest + 1); }

private:
    void Validate(Validation& validation) const override {
        // At 0 the remainder in Flip would divide by zero, and clamp needs an upper bound no lower
        // than 1.
        validation.Require(highest > 0, "highest must be above 0");
    }
    void Show(int value) {
        if (std::exchange(number, value) != value) card->SetText("number", std::to_string(value));
    }

    /// Its model has the lettering "$number".
    Handle<MeshRenderer> card;
    int highest = 12;
    int number = 1;
};

VARUK_REGISTER(TableNumber);

}  // namespace
}  // namespace varuk
