// The page's elements and style rules for one form, read from its description alone: which
// elements stand where (tag, classes, attributes, text, children, in order) and which of them
// carries which control. The page creates exactly these elements and keeps their handles, so
// every decision about them is plain C++, tested natively; texts and names are data here, never
// markup, so none of them needs escaping.
//
// The frame holds a heading with the caption and the form's box; the box holds the rows and
// cells of the reading order (page_layout.h), each cell its captions and then its control, each
// control the browser's own element (<input>, <button>, a <fieldset> of radio inputs, text
// spans) with the control's name as its id. The style rules give each control its place, size
// and font as custom properties, which the page's own style sheet applies for the layout at
// hand, and each cell its share of a row on a narrow screen: its widest member's width.
#pragma once

#include "description.h"

#include <string>
#include <utility>
#include <vector>

namespace forms::web {

// What an element is to the control it belongs to; an element may be several at once.
enum PagePart : unsigned {
    kCarriesState = 1,  // the input of an edit or radio item, the button, a group's fieldset, a text's span
    kCarriesText = 2,   // what the user reads as the control's text, and where the program writes it
    kShowsControl = 4,  // what shows or hides the control (a radio item's label with its input)
    kHoldsControls = 8, // the form's box, which every control stands in
};

struct PageElement {
    std::string tag;
    std::string classes{};                                         // space-separated
    std::vector<std::pair<std::string, std::string>> attributes{}; // set in this order; "" for a flag
    std::string text{};                                            // before the children
    std::vector<PageElement> children{};
    std::string control{}; // the name of the control the parts belong to; empty for none
    unsigned parts = 0;
};

struct StyleRule {
    std::string selector;
    std::vector<std::pair<std::string, std::string>> declarations;
};

struct PagePlan {
    PageElement frame;
    std::vector<StyleRule> rules;
    int formWidth = 0; // the box's width in CSS pixels, without its border
};

PagePlan PlanPage(const FormDescription& form);

// The rules as a style sheet's text.
std::string StyleSheetText(const std::vector<StyleRule>& rules);

} // namespace forms::web
