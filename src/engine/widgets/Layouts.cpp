/*
 * Measures and places the members of rows, columns and grids; free children take no part.
 * `Measure` tells the box what its members want, and `Arrange` divides the room once the box has
 * its length. Along its own axis a line turns members into slots, which are either squeezed or
 * spread, and then has each member occupy its slot. Across a line, and within grid cells, each
 * member is sized by its own wishes instead.
 */
#include "engine/widgets/Layouts.h"

#include "engine/widgets/LayoutBox.h"

namespace varuk {
namespace {

/// A member's length along a row or column, margins included.
struct Slot {
    float least = 0;
    float length = 0;
    /// Above 0 for one that fills.
    float weight = 0;
};

// `Auto` gives 0 as well: along a line it is treated as fitting.
float FillWeight(const LayoutBox& box, Axis axis) {
    return box.Wishes().size[axis].kind == Extent::Kind::Fill ? box.Wishes().weight : 0;
}

Slot SlotFor(const LayoutBox& box, Axis axis, float room) {
    const Extent extent = box.Wishes().size[axis];
    // The least equals the length, so a share is never squeezed. A quarter of a room of 400 is a
    // slot of 100, margins included.
    if (extent.kind == Extent::Kind::Share) return {room * extent.value, room * extent.value};
    const Span span = box.Outer(axis);
    const float weight = FillWeight(box, axis);
    // One that fills starts from its least, so that the total shows whether the line overflows
    // before any room is shared out.
    return {span.least, weight > 0 ? span.least : span.preferred, weight};
}

float TotalLength(const std::vector<Slot>& slots) {
    float total = 0;
    for (const Slot& slot : slots) total += slot.length;
    return total;
}

/// Takes from each in proportion to what it can spare.
void Squeeze(std::vector<Slot>& slots, float excess) {
    float spare = 0;
    for (const Slot& slot : slots) spare += slot.length - slot.least;
    // Nothing can give way, so the line stays too long; this also avoids a division by zero.
    if (spare <= 0) return;
    // Lengths of 100 and 60 with a least of 50 each can spare 60. An excess of 30 takes half of
    // that, which leaves 75 and 55.
    for (Slot& slot : slots) slot.length = Lerp(slot.length, slot.least, excess / spare);
}

/// Shares the room by weight. One whose share would be too small keeps its least, and the others share again.
void Spread(std::vector<Slot>& slots, float room) {
    float weights = 0;
    float shared = room;
    for (const Slot& slot : slots) {
        weights += slot.weight;
        if (slot.weight == 0) shared -= slot.length;
    }
    for (Slot& slot : slots) {
        if (slot.weight == 0) continue;
        slot.length = shared * slot.weight / weights;
        if (slot.length < slot.least) {
            // Dropping the weight turns it into a slot of set length. Each new round has one
            // filler fewer, so the recursion ends. In a room of 300 with equal weights and leasts
            // of 200 and 50, the first misses its share of 150 and keeps 200, and the second then
            // gets 100.
            slot = {slot.least, slot.least};
            return Spread(slots, room);
        }
    }
}

float Gaps(std::ptrdiff_t count, float gap) {
    return count > 1 ? (count - 1) * gap : 0;
}

/// Where an item starts that lies `distance` into a run of `total`. Runs go rightwards and downwards.
float StartOf(const LayoutBox& box, Axis axis, Anchor align, float total, float distance, float length) {
    const float start = box.Wishes().padding.low[axis] + (box.Room(axis) - total) * align.point[axis];
    // Upright positions count from the bottom while runs go down, so distances are turned over. In
    // a run of 100, a first item of 30 starts at 70.
    return start + (axis == kAcross ? distance : total - distance - length);
}

}  // namespace

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Base<WidgetElement>();
    type.Field("gap", &LineLayout::gap);
    type.Field("align", &LineLayout::align);
}
VARUK_REGISTER(Row);
VARUK_REGISTER(Column);

Span LineLayout::Measure(const LayoutBox& box, Axis axis) {
    const auto members = box.Members();
    Span total;
    if (axis != along) {
        for (const LayoutBox* member : members) total.Include(member->Outer(axis));
        return total;
    }
    float weights = 0;
    float perWeight = 0;
    for (const LayoutBox* member : members) {
        const Span span = member->Outer(axis);
        total.least += span.least;
        if (const float weight = FillWeight(*member, axis); weight > 0) {
            weights += weight;
            // Fillers end up in proportion to their weights, so the neediest sets the scale.
            // Weights of 1 and 2 that prefer 100 and 120 need 100 and 60 per unit; the larger
            // makes 3 * 100 = 300.
            perWeight = std::max(perWeight, span.preferred / weight);
        } else {
            total.preferred += span.preferred;
        }
    }
    total.preferred += weights * perWeight;
    return total + Gaps(std::ssize(members), gap);
}

void LineLayout::Arrange(LayoutBox& box, Axis axis) {
    const auto members = box.Members();
    if (axis != along) {
        for (LayoutBox* member : members) {
            member->PlaceWithin(axis, box.Wishes().padding.low[axis], box.Room(axis), align.point[axis]);
        }
        return;
    }
    const float gaps = Gaps(std::ssize(members), gap);
    // Gaps come off first, so shares and fillers divide only what the members can have.
    const float room = box.Room(axis) - gaps;
    std::vector<Slot> slots;
    for (const LayoutBox* member : members) slots.push_back(SlotFor(*member, axis, room));
    if (const float excess = TotalLength(slots) - room; excess > 0) {
        Squeeze(slots, excess);
    } else {
        Spread(slots, room);
    }

    const float total = TotalLength(slots) + gaps;
    float distance = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        members[i]->Occupy(axis, StartOf(box, axis, align, total, distance, slots[i].length),
                           slots[i].length);
        distance += slots[i].length + gap;
    }
}

void Grid::Describe(Type<Grid>& type) {
    type.Base<WidgetElement>();
    type.Field("cell", &Grid::cell);
    type.Field("columns", &Grid::columns);
    type.Field("gap", &Grid::gap);
    type.Field("align", &Grid::align);
}
VARUK_REGISTER(Grid);

Span Grid::CellSpan(const LayoutBox& box, Axis axis) const {
    if (cell[axis] > 0) return {cell[axis], cell[axis]};
    Span span;
    for (const LayoutBox* member : box.Members()) span.Include(member->Outer(axis));
    return span;
}

int Grid::Count(const LayoutBox& box, Axis axis) const {
    if (axis == kUpright) {
        const int across = Count(box, kAcross);
        // Rounds up: 7 members in 3 columns need (7 + 2) / 3 = 3 rows. If the columns are to fit
        // the room, the width must already be settled.
        return (std::ssize(box.Members()) + across - 1) / across;
    }
    if (columns > 0) return columns;
    const float pitch = std::max(1.0f, CellSpan(box, kAcross).preferred + gap.x);
    // The last column needs no gap after it, hence the added one. A room of 320 with cells of 100
    // and gaps of 10 holds 330 / 110 = 3. The small addition keeps rounding errors from losing a
    // column that just fits, and the pitch of at least 1 prevents a division by zero.
    return std::max(1, static_cast<int>((box.Room(kAcross) + gap.x) / pitch + 0.001f));
}

Span Grid::Measure(const LayoutBox& box, Axis axis) {
    const Span one = CellSpan(box, axis);
    // While the width is being measured there is no room to count columns in. The grid then
    // prefers all members side by side and can do with a single column.
    const bool flows = axis == kAcross && columns <= 0;
    const int count = flows ? std::ssize(box.Members()) : Count(box, axis);
    const Span all = Span{one.least * count, one.preferred * count} + Gaps(count, gap[axis]);
    return {flows ? std::min(one.least, all.least) : all.least, all.preferred};
}

void Grid::Arrange(LayoutBox& box, Axis axis) {
    const int across = Count(box, kAcross);
    const int count = Count(box, axis);
    const float gaps = Gaps(count, gap[axis]);
    const bool sharesRoom = axis == kAcross && cell.x <= 0;
    const float length = sharesRoom ? (box.Room(axis) - gaps) / count : CellSpan(box, axis).preferred;

    int index = 0;
    for (LayoutBox* member : box.Members()) {
        // Both operations are on integers: with 3 columns, index 4 lands in column 1 of row 1.
        const float distance = (axis == kAcross ? index % across : index / across) * (length + gap[axis]);
        member->PlaceWithin(axis, StartOf(box, axis, align, count * length + gaps, distance, length), length);
        ++index;
    }
}

}  // namespace varuk
