// How a form's controls stand in a page, read from its description alone: in the order a person
// reads them (rows from top to bottom, each from left to right), every field or button in a
// cell after the texts that caption it (the labels and static texts just above it). The page's
// elements follow this order, so a screen reader reads the form and the browser tabs through
// it as the eye does, and a narrow screen lays out the same rows and cells one under another.
#pragma once

#include "description.h"

#include <cstddef>
#include <vector>

namespace forms::web {

struct PageCell {
    // The captions, top to bottom, and the control they name; a text above no control stands in
    // a cell of its own, with no control. Indices into the description's controls.
    std::vector<std::size_t> captions;
    std::ptrdiff_t control = -1;
};

using PageRow = std::vector<PageCell>;

// A caption names the nearest control below it that it overlaps from side to side. Cells whose
// controls overlap from top to bottom share a row.
std::vector<PageRow> ReadingOrder(const std::vector<ControlDescription>& controls);

} // namespace forms::web
