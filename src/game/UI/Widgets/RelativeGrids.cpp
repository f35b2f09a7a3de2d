/*
 * Lays out children in cells sized as shares of the screen. `UIGridRelative` places them itself,
 * at its start and again whenever `repositionNow` is found set in an update. `UIStretchGrid` only
 * works out the cell size, hands it to the `Grid` beside it and lets that one do the placing.
 */
#include "game/UI/Widgets/RelativeGrids.h"

#include "framework/CS/Invariant.h"
#include "framework/Devs/Dev.h"
#include "framework/Screens/ScreenHelper.h"
#include "host/ui/Grid.h"
#include "host/ui/ScrollPanel.h"

#include <algorithm>

namespace Zembra::Korvan {
namespace {

const Registered<UIGridRelative, UIStretchGrid> registered;

} // namespace

float UIGridRelative::CellWidth() const {
    return ScreenHelper::GetWidth(relativeCellSize.x);
}

float UIGridRelative::CellHeight() const {
    return ScreenHelper::GetHeight(relativeCellSize.y);
}

void UIGridRelative::Reposition() {
    if (!started) {
        // The request is kept for the first update, although `OnStart` lays out too.
        repositionNow = true;
        return;
    }
    std::vector<Ref<SceneObject>> children = Owner().Children();
    // Goes by the child's own flag, so children still count while a parent is inactive.
    if (hideInactive) std::erase_if(children, [](const Ref<SceneObject>& child) { return !child->IsActiveSelf(); });
    if (sorted) {
        // Stable, so children whose names differ only in case keep their order among the siblings.
        std::ranges::stable_sort(children, {},
                                 [](const Ref<SceneObject>& child) { return Invariant::ToLower(child->Name()); });
    }

    int index = 0;
    for (const Ref<SceneObject>& child : children) {
        // Integer division gives the line: with 3 per line, index 5 lands in column 2 of row 1.
        // Without a limit the index is the column, and the row stays 0.
        Vec2 cell = maxPerLine > 0 ? Vec2(index % maxPerLine, index / maxPerLine) : Vec2(index, 0);
        // For a vertical arrangement the lines are columns, so the same index 5 goes to column 1,
        // row 2.
        if (arrangement == Arrangement::Vertical) std::swap(cell.x, cell.y);
        // Rows grow downwards, hence the minus; the child's depth is kept.
        child->SetLocalPosition({CellWidth() * cell.x, -CellHeight() * cell.y, child->LocalPosition().z});
        ++index;
    }
    if (const Ref<ScrollPanel> panel = Owner().GetComponentInParents<ScrollPanel>()) panel->Refresh();
}

void UIGridRelative::OnStart() {
    started = true;
    Reposition();
}

void UIGridRelative::OnUpdate() {
    // The flag is cleared before the layout, so a request raised while it runs is kept for the
    // next frame.
    if (std::exchange(repositionNow, false)) Reposition();
}

void UIGridRelative::Describe(Fields& fields) {
    fields("arrangement", arrangement)("maxPerLine", maxPerLine)("relativeCellSize", relativeCellSize);
    fields("repositionNow", repositionNow)("sorted", sorted)("hideInactive", hideInactive);
}

void UIStretchGrid::OnUpdate() {
    // `first` is a described field, so a layout that sets it to false leaves the `Grid` untouched.
    if (!std::exchange(first, false)) return;
    const Vec2 cell{ScreenHelper::GetWidth(relativeCellSize.x), ScreenHelper::GetHeight(relativeCellSize.y)};
    Dev::Log::D("Screen.width:", Screen::Width());
    Dev::Log::D("Screen.height:", Screen::Height());
    Dev::Log::D("cellWidth:", cell.x);
    Dev::Log::D("cellHeight:", cell.y);

    const Ref<Grid> grid = GetComponent<Grid>();
    grid->cellSize = cell;
    grid->maxPerLine = maxPerLine;
    grid->Reposition();
}

void UIStretchGrid::Describe(Fields& fields) {
    fields("relativeCellSize", relativeCellSize)("maxPerLine", maxPerLine)("first", first);
}

} // namespace Zembra::Korvan
