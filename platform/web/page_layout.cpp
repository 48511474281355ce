/*
 * Builds the reading order in stages, working on indices into the description's controls.
 * ReadingOrder first gives every control that is not a caption a cell, then hangs each caption on
 * one of those cells or gives it its own. Sorted then orders the captions in each cell, the cells
 * down the page and, once rows are cut, the cells across each row.
 */
#include "page_layout.h"

#include <algorithm>
#include <compare>

namespace forms::web {

namespace {

bool IsCaption(const ControlDescription& c) {
    return c.kind == ControlKind::Label || c.kind == ControlKind::StaticText;
}

// Edges that only touch do not count: spans 0 to 10 and 10 to 20 fail, since 10 < 10 is false.
bool SideBySide(const ControlDescription& a, const ControlDescription& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width;
}

struct Key {
    int first;
    int second;
    std::size_t index; // ties keep the items' order
    auto operator<=>(const Key&) const = default;
};

// The items by the keys keyOf gives them; one sort for every use keeps the program small.
template <class T, class KeyOf> std::vector<T> Sorted(const std::vector<T>& items, KeyOf keyOf) {
    std::vector<Key> keys;
    for (std::size_t i = 0; i < items.size(); ++i) {
        keys.push_back(keyOf(items[i]));
        // Whatever index keyOf gave is overwritten, so no two keys are equal and std::sort, which
        // is not stable, still gives one fixed order.
        keys.back().index = i;
    }
    std::sort(keys.begin(), keys.end());
    std::vector<T> sorted;
    for (const Key& key : keys) {
        sorted.push_back(items[key.index]);
    }
    return sorted;
}

} // namespace

std::vector<PageRow> ReadingOrder(const std::vector<ControlDescription>& controls) {
    std::vector<PageCell> cells;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!IsCaption(controls[i])) {
            cells.push_back({{}, static_cast<std::ptrdiff_t>(i)});
        }
    }
    // Cells of lone captions are appended past this count, so the search below never meets a
    // control of -1.
    const std::size_t captioned = cells.size();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlDescription& text = controls[i];
        if (!IsCaption(text)) {
            continue;
        }
        PageCell* nearest = nullptr;
        int nearestGap = 0;
        for (std::size_t k = 0; k < captioned; ++k) {
            const ControlDescription& c = controls[static_cast<std::size_t>(cells[k].control)];
            const int gap = c.top - (text.top + text.height);
            // A text reaching below the control's top has a negative gap and is no candidate; on
            // equal gaps the earlier control wins.
            if (gap >= 0 && SideBySide(text, c) && (nearest == nullptr || gap < nearestGap)) {
                nearest = &cells[k];
                nearestGap = gap;
            }
        }
        if (nearest != nullptr) {
            nearest->captions.push_back(i);
        } else {
            cells.push_back({{i}, -1});
        }
    }

    // A cell stands where its control stands, or its lone caption.
    const auto anchor = [&](const PageCell& cell) -> const ControlDescription& {
        return controls[cell.control >= 0 ? static_cast<std::size_t>(cell.control) : cell.captions.front()];
    };
    for (PageCell& cell : cells) {
        cell.captions = Sorted(cell.captions, [&](std::size_t i) { return Key{controls[i].top, 0, 0}; });
    }
    cells = Sorted(cells, [&](const PageCell& cell) { return Key{anchor(cell).top, anchor(cell).left, 0}; });
    std::vector<PageRow> rows;
    int rowBottom = 0;
    for (const PageCell& cell : cells) {
        const ControlDescription& c = anchor(cell);
        // With a first cell from 10 to 30, one at 25 to 45 joins and moves the bottom to 45, so a
        // third at 40 joins too; one at 45 starts a new row.
        if (rows.empty() || c.top >= rowBottom) {
            rows.emplace_back();
            rowBottom = c.top + c.height;
        }
        rows.back().push_back(cell);
        rowBottom = std::max(rowBottom, c.top + c.height);
    }
    for (PageRow& row : rows) {
        row = Sorted(row, [&](const PageCell& cell) { return Key{anchor(cell).left, 0, 0}; });
    }
    return rows;
}

} // namespace forms::web
