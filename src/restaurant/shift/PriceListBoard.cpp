#include "restaurant/shift/PriceListBoard.h"

#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace varuk {
namespace {

/// The lettering's own name for its text.
constexpr const char* kPriceText = "price";
constexpr int kFramesToWait = 3;

}  // namespace

void PriceBoardContainer::Describe(Type<PriceBoardContainer>& type) {
    type.Field("text", &PriceBoardContainer::text).Required();
    type.Field("price", &PriceBoardContainer::price);
}

void PriceListBoard::Describe(Type<PriceListBoard>& type) {
    using Self = PriceListBoard;
    type.Field("tombiPrice", &Self::tombiPrice);
    type.Field("nasiPrice", &Self::nasiPrice);
    type.Field("lalapanPrice", &Self::lalapanPrice);
    type.Field("sambalPrice", &Self::sambalPrice);
    type.Field("takeawayPrice", &Self::takeawayPrice);
    type.Operation("Refresh", &Self::Refresh);
}
VARUK_REGISTER(PriceListBoard);

void PriceListBoard::OnStart() {
    // The menu's stall has a board too, but no game whose prices it could read.
    if (!GameManager::Existing()) return;
    GameManager::WaitUntilInitialize(this, [this] { StartRoutine(WriteAfterLoading()); });
}

Routine PriceListBoard::WriteAfterLoading() {
    for (int frame = 0; frame < kFramesToWait; ++frame) co_await EndOfFrame();
    Refresh();
}

void PriceListBoard::Refresh() {
    const auto game = GameManager::Existing();
    for (PriceBoardContainer* entry :
         {&tombiPrice, &nasiPrice, &lalapanPrice, &sambalPrice, &takeawayPrice}) {
        if (!entry->text) continue;
        const float shown = 2.0f * static_cast<float>(entry->price);
        const std::string digits =
            game ? game->GetFormattedCurrency(MoneyType::Kp, shown, {.roundToNoDecimals = true})
                 : fmt::format("{:.0f}", shown);
        // Lettering has no coin to draw, so the currency is named in letters.
        entry->text->SetText(kPriceText, "Kp " + digits);
    }
}

}  // namespace varuk
