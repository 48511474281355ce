/*
 * Turns a form's description into a page plan, a tree of elements and a list of style rules,
 * without touching the DOM itself. PlanPage first walks the controls for their places, sizes and
 * the room they need, then walks the rows of ReadingOrder to build the elements, so the tree
 * follows the reading order while the rules carry the coordinates. The two meet through ids: a
 * rule selects its element by the id set here. FormPage creates the tree, keeps handles by its
 * parts marks, and applies the text StyleSheetText makes of the rules.
 */
#include "page_plan.h"

#include "page_layout.h"

#include <algorithm>
#include <cstdlib>

namespace forms::web {

namespace {

std::string Px(int pixels) {
    return std::to_string(pixels) + "px";
}

// A selector for the element of that id (a CSS string: any name).
std::string IdSelector(const std::string& id) {
    // An attribute selector, since after '#' the dot in an id such as "Edit1.cell" would start a
    // class name.
    std::string out = "[id=\"";
    for (const char c : id) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"]";
}

// The height of a font's text line: 16 pixels for the desktop's 13-pixel font, in proportion.
int LineHeight(int fontHeight) {
    // Adding 6 rounds to the nearest pixel: height 11 gives 182 / 13 = 14, where 176 / 13 would be
    // cut to 13.
    return (std::abs(fontHeight) * 16 + 6) / 13;
}

void Declare(StyleRule& rule, std::string property, std::string value) {
    rule.declarations.emplace_back(std::move(property), std::move(value));
}

void AddFont(StyleRule& rule, int fontHeight) {
    // A height of 0 declares nothing, so the control inherits the form's font properties from the
    // box around it. The sign is dropped: -13 and 13 both give 13px.
    if (fontHeight != 0) {
        Declare(rule, "--font", Px(std::abs(fontHeight)));
        Declare(rule, "--line", Px(LineHeight(fontHeight)));
    }
}

// The reference holds only until the next AddRule, which may move the vector's elements.
StyleRule& AddRule(std::vector<StyleRule>& rules, const std::string& id) {
    return rules.emplace_back(StyleRule{IdSelector(id), {}});
}

bool Sized(const ControlDescription& d) {
    return d.kind != ControlKind::Label && d.kind != ControlKind::StaticText;
}

// Elements are built in place, each with the few calls below, which keeps the program small.
PageElement& Add(PageElement& parent, std::string tag, std::string classes = {}) {
    // Finish a child before adding its next sibling: growing the list may move the elements
    // already in it.
    PageElement& child = parent.children.emplace_back();
    child.tag = std::move(tag);
    child.classes = std::move(classes);
    return child;
}

// The empty default serves attributes such as "disabled" and "checked", which count by their
// presence; to turn one off, leave it out.
void Set(PageElement& element, std::string name, std::string value = {}) {
    element.attributes.emplace_back(std::move(name), std::move(value));
}

void Belongs(PageElement& element, const std::string& control, unsigned parts) {
    element.control = control;
    element.parts = parts;
}

constexpr unsigned kWhole = kCarriesState | kCarriesText | kShowsControl;

// The control's own element; a control captioned by visible texts takes its name from them, one
// without any from the description.
void AddControl(PageElement& cell, const ControlDescription& d, const std::string& captions) {
    const bool group = d.kind == ControlKind::RadioGroup;
    PageElement& element = Add(cell, group ? "fieldset" : d.kind == ControlKind::Button ? "button" : "input");
    // A group's text is marked on its legend instead, so that writing the caption does not replace
    // the items inside the fieldset.
    Belongs(element, d.name, group ? kCarriesState | kShowsControl : kWhole);
    if (!group) {
        Set(element, "type", d.kind == ControlKind::Button ? "button" : "text");
    }
    Set(element, "id", d.name);
    if (!d.enabled) {
        Set(element, "disabled");
    }
    if (!captions.empty()) {
        Set(element, "aria-labelledby", captions);
    } else if (!d.accessibleName.empty()) {
        Set(element, "aria-label", d.accessibleName);
    }
    if (d.kind == ControlKind::Edit) {
        // The user's limit, which the browser holds against typing and pasting, never against the
        // program's writes; the soft keyboard's action key walks on, as Enter does.
        Set(element, "value", d.text);
        Set(element, "autocomplete", "off");
        Set(element, "spellcheck", "false");
        Set(element, "enterkeyhint", "next");
        // A maxLength of 0 means no limit; written out as an attribute, it would block all typing.
        if (d.maxLength > 0) {
            Set(element, "maxlength", std::to_string(d.maxLength));
        }
        // Only a hint for the soft keyboard; it keeps no other characters out.
        if (d.digits) {
            Set(element, "inputmode", "numeric");
        }
    } else if (!group) {
        element.text = d.text;
    } else {
        PageElement& legend = Add(element, "legend");
        legend.text = d.text;
        Belongs(legend, d.name, kCarriesText);
        // Each item is named by its own caption, as shown, blanks and all.
        for (int i = 0; i < static_cast<int>(d.items.size()); ++i) {
            const ControlDescription item = ItemDescription(d, i);
            // The suffix keeps the caption's id apart from the input's, which is the item's bare
            // name and the one FormPage looks controls up by.
            const std::string caption = item.name + ".caption";
            PageElement& label = Add(element, "label");
            Belongs(label, item.name, kShowsControl);
            PageElement& input = Add(label, "input");
            Belongs(input, item.name, kCarriesState);
            Set(input, "type", "radio");
            // The shared name makes the browser treat the inputs as one group, with at most one
            // checked.
            Set(input, "name", d.name);
            Set(input, "id", item.name);
            Set(input, "aria-labelledby", caption);
            // An index that matches no item, such as -1, leaves the whole group unchecked.
            if (i == d.itemIndex) {
                Set(input, "checked");
            }
            PageElement& span = Add(label, "span");
            Belongs(span, item.name, kCarriesText);
            Set(span, "id", caption);
            span.text = item.text;
        }
    }
}

} // namespace

// The box holds every control with the smallest margin the description leaves on its left and
// top also on its right and bottom.
PagePlan PlanPage(const FormDescription& f) {
    const std::vector<ControlDescription>& controls = f.controls;
    PagePlan plan;
    int right = 0;
    int bottom = 0;
    int margin = f.width;
    for (const ControlDescription& d : controls) {
        right = std::max(right, d.left + d.width);
        bottom = std::max(bottom, d.top + d.height);
        // For a single control at left 8, top 12, sized 100 by 20, the margin is 8, the form width
        // 108 + 8 = 116 and the height 32 + 8 = 40.
        margin = std::min({margin, d.left, d.top});
        StyleRule& rule = AddRule(plan.rules, d.name);
        Declare(rule, "--left", Px(d.left));
        Declare(rule, "--top", Px(d.top));
        if (Sized(d)) {
            Declare(rule, "--width", Px(d.width));
            Declare(rule, "--height", Px(d.height));
        }
        AddFont(rule, d.fontHeight);
    }
    plan.formWidth = right + margin;
    StyleRule& form = AddRule(plan.rules, f.className);
    Declare(form, "--form-width", Px(plan.formWidth));
    Declare(form, "--form-height", Px(bottom + margin));
    // The form's rule always states a font, 13px with a 16px line when the description gives none,
    // so controls without their own have one to inherit.
    AddFont(form, f.fontHeight == 0 ? -13 : f.fontHeight);

    PageElement& frame = plan.frame;
    frame.tag = "div";
    frame.classes = "frame";
    // Stays hidden until FormPage::Show clears it.
    Set(frame, "hidden");
    Add(frame, "h1").text = f.caption;
    PageElement& box = Add(frame, "div", f.colour == SystemColour::ButtonFace ? "form buttonface" : "form");
    Set(box, "id", f.className);
    box.parts = kHoldsControls;
    for (const PageRow& row : ReadingOrder(controls)) {
        PageElement& rowElement = Add(box, "div", "row");
        for (const PageCell& cell : row) {
            // A cell without a control goes by its first caption, so it must have at least one.
            const ControlDescription& first =
                controls[cell.control >= 0 ? static_cast<std::size_t>(cell.control) : cell.captions.front()];
            const std::string id = first.name + ".cell";
            PageElement& cellElement = Add(rowElement, "div", "cell");
            Set(cellElement, "id", id);
            int width = first.width;
            std::string names;
            for (const std::size_t i : cell.captions) {
                const ControlDescription& c = controls[i];
                PageElement& span =
                    Add(cellElement, "span", c.kind == ControlKind::StaticText ? "text static" : "text");
                Belongs(span, c.name, kWhole);
                Set(span, "id", c.name);
                if (!c.enabled) {
                    Set(span, "aria-disabled", "true");
                }
                span.text = c.text;
                // aria-labelledby takes ids separated by spaces, read in this order: top to
                // bottom.
                names += (names.empty() ? "" : " ") + c.name;
                width = std::max(width, c.width);
            }
            if (cell.control >= 0) {
                AddControl(cellElement, first, names);
            }
            // The widest of the control and its captions, as a bare number without px: an edit of
            // 80 under a label of 120 gives 120.
            Declare(AddRule(plan.rules, id), "--cell", std::to_string(width));
        }
    }
    return plan;
}

std::string StyleSheetText(const std::vector<StyleRule>& rules) {
    std::string out;
    for (const StyleRule& rule : rules) {
        // Gives, for example, [id="Edit1"]{--left:8px;--top:12px;}. Values go out as they are;
        // only ids were escaped, in IdSelector.
        out += rule.selector + "{";
        for (const auto& [property, value] : rule.declarations) {
            out += property + ":" + value + ";";
        }
        out += "}";
    }
    return out;
}

} // namespace forms::web
