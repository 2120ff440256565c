#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class MeshRenderer;

/// One line of the price board: the lettering it rewrites, and the price before it is doubled.
struct PriceBoardContainer {
    static void Describe(Type<PriceBoardContainer>& type);

    Handle<MeshRenderer> text;
    int price = 0;
};

/// The board by the stall with what each part of a plate adds, and what packing it to take away costs. Shown
/// prices are doubled, as a plate's are.
class PriceListBoard : public Component {
public:
    static void Describe(Type<PriceListBoard>& type);

    /// Writes every line.
    void Refresh();

    PriceBoardContainer tombiPrice;
    PriceBoardContainer nasiPrice;
    PriceBoardContainer lalapanPrice;
    PriceBoardContainer sambalPrice;
    PriceBoardContainer takeawayPrice;

private:
    void OnStart() override;
    Routine WriteAfterLoading();
};

}  // namespace varuk
