/*
 * Brings layouts up to date, either by marking a widget stale or by rebuilding it on the spot.
 * ForceLayoutRebuild remembers the size after its last rebuild and, when enabled with a different
 * one, rebuilds after a short wait.
 */
#include "ui/controls/LayoutRefreshers.h"

#include "engine/widgets/Widget.h"

namespace varuk {

void ContentFitRefresher::Describe(Type<ContentFitRefresher>& type) {
    type.Operation("RefreshContentFitters", &ContentFitRefresher::RefreshContentFitters);
}
VARUK_REGISTER(ContentFitRefresher);

void ContentFitRefresher::RefreshContentFitters() {
    Widget::Of(GetObject()).Invalidate();
}

void ContentFitRefresher::RefreshContentFitter(Widget* rect) {
    if (rect && rect->GetObject().IsActive()) rect->RebuildLayout();
}

void ForceLayoutRebuild::Describe(Type<ForceLayoutRebuild>& type) {
    type.Field("rebuiltAmount", &ForceLayoutRebuild::rebuiltAmount);
    type.Field("delayEndOfFrameTimes", &ForceLayoutRebuild::delayEndOfFrameTimes);
}
VARUK_REGISTER(ForceLayoutRebuild);

void ForceLayoutRebuild::RebuiltLayout(std::optional<int> count) {
    // A count from the caller replaces rebuiltAmount. At 0 or less the remembered size stays as it
    // was, too.
    if (count.value_or(rebuiltAmount) <= 0) return;
    Widget& widget = Widget::Of(GetObject());
    widget.RebuildLayout();
    // Read after the rebuild, so that the next OnEnable compares with the settled size.
    rebuiltPrevSize = widget.Size();
}

void ForceLayoutRebuild::OnEnable() {
    if (Widget::Of(GetObject()).Size() != rebuiltPrevSize) StartRoutine(RebuildLater());
}

Routine ForceLayoutRebuild::RebuildLater() {
    for (int i = 0; i < delayEndOfFrameTimes; ++i) co_await EndOfFrame();
    RebuiltLayout();
}

}  // namespace varuk
