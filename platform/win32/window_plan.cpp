#include "window_plan.h"

#include <algorithm>
#include <cstdint>

namespace forms::win32 {

namespace {

// The indent Windows draws a group box's caption at, and the frame to be seen past its end.
constexpr int kGroupCaptionIndent = 7, kGroupCaptionGap = 8;

// Where a radio item stands: the items share the group's inside below its caption, top to bottom.
PlanRect ItemRect(const TRadioItem& item) {
    const ControlDescription& group = item.Group().Description();
    const int count = static_cast<int>(group.items.size());
    constexpr int captionHeight = 15, bottomMargin = 3, leftMargin = 8, rightMargin = 4;
    const int step = (group.height - captionHeight - bottomMargin) / (count > 0 ? count : 1);
    const int top = group.top + captionHeight + step * item.Index();
    return {group.left + leftMargin, top, group.left + group.width - rightMargin, top + step};
}

} // namespace

int Scaled(int length, int dpi) {
    const std::int64_t product = static_cast<std::int64_t>(length) * dpi;
    const std::int64_t half = kDesignDpi / 2;
    return static_cast<int>((product < 0 ? product - half : product + half) / kDesignDpi);
}

bool SizedByText(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::StaticText || kind == ControlKind::RadioGroup;
}

PlanRect ControlRect(const TControl& control, PlanSize textSize, int dpi, PlanPoint origin) {
    const ControlDescription& d = control.Description();
    PlanRect rect{d.left, d.top, d.left + d.width, d.top + d.height};
    if (auto* item = dynamic_cast<const TRadioItem*>(&control)) {
        rect = ItemRect(*item);
    }
    const int left = origin.x + Scaled(rect.left, dpi);
    const int top = origin.y + Scaled(rect.top, dpi);
    int width = Scaled(rect.right - rect.left, dpi);
    int height = Scaled(rect.bottom - rect.top, dpi);
    if (control.Kind() == ControlKind::RadioGroup) {
        // The caption fits with a margin on either side, whatever the font at this density
        // makes of it: a group too narrow grows to the left, keeping its right edge's margin
        // to the window's.
        const int needed = textSize.cx + Scaled(kGroupCaptionIndent + kGroupCaptionGap, dpi);
        if (width < needed) {
            return {left + width - needed, top, left + width, top + height};
        }
    }
    if (control.Kind() == ControlKind::Label || control.Kind() == ControlKind::StaticText) {
        // Labels size themselves to their text; a static text keeps a margin of 2 on each side.
        const int margin = control.Kind() == ControlKind::StaticText ? Scaled(4, dpi) : 0;
        width = textSize.cx + margin;
        height = textSize.cy + margin;
    }
    return {left, top, left + width, top + height};
}

ScrollBarPlan PlanScrollBars(PlanSize extent, PlanSize client, bool horizontalShown, bool verticalShown,
                             PlanSize bar) {
    // Decided from the area without any bar, so that showing one cannot change the decision.
    const int width = client.cx + (verticalShown ? bar.cx : 0);
    const int height = client.cy + (horizontalShown ? bar.cy : 0);
    bool horizontal = extent.cx > width;
    bool vertical = extent.cy > height;
    horizontal = horizontal || (vertical && extent.cx > width - bar.cx);
    vertical = vertical || (horizontal && extent.cy > height - bar.cy);
    return {horizontal,    vertical,
            extent.cx - 1, std::max(0, width - (vertical ? bar.cx : 0)),
            extent.cy - 1, std::max(0, height - (horizontal ? bar.cy : 0))};
}

} // namespace forms::win32
