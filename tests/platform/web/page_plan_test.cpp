// The page's elements and style rules as planned from a form's description: tags, classes,
// attributes, texts, order and nesting, which element carries which part of each control, and
// the rules for places, sizes and fonts. Plain C++, tested natively.
#include "page_plan.h"

#include "Upozmod.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using forms::ControlDescription;
using forms::ControlKind;
using forms::web::PageElement;

// The element tree as markup, texts and values written as they are (nothing escaped), so the
// expected strings read as the page does.
std::string Markup(const PageElement& e) {
    std::string out = "<" + e.tag;
    if (!e.classes.empty()) {
        out += " class=\"" + e.classes + "\"";
    }
    for (const auto& [name, value] : e.attributes) {
        out += " " + name + "=\"" + value + "\"";
    }
    out += ">" + e.text;
    for (const PageElement& child : e.children) {
        out += Markup(child);
    }
    return out + "</" + e.tag + ">";
}

// An element by its id, or by its tag where it has none.
std::string Name(const PageElement& e) {
    for (const auto& [name, value] : e.attributes) {
        if (name == "id") {
            return e.tag + "#" + value;
        }
    }
    return e.tag;
}

// Each control's parts: "state text box", each the element that carries it ("?" for none, and
// every element that claims a part already taken is added after a "+").
using Parts = std::map<std::string, std::vector<std::string>>;

void CollectParts(const PageElement& e, Parts& parts, std::string& box) {
    if ((e.parts & forms::web::kHoldsControls) != 0) {
        box += (box.empty() ? "" : "+") + Name(e);
    }
    if (!e.control.empty()) {
        std::vector<std::string>& p = parts.try_emplace(e.control, 3, "?").first->second;
        const unsigned flags[] = {forms::web::kCarriesState, forms::web::kCarriesText,
                                  forms::web::kShowsControl};
        for (std::size_t i = 0; i < 3; ++i) {
            if ((e.parts & flags[i]) != 0) {
                p[i] = p[i] == "?" ? Name(e) : p[i] + "+" + Name(e);
            }
        }
    }
    for (const PageElement& child : e.children) {
        CollectParts(child, parts, box);
    }
}

// A field (first in the description) under a caption wider than itself, a group beside it with its second
// item chosen, a disabled button named for screen readers in a font of its own, and a disabled static text
// over nothing; texts with the characters markup would have to escape, a form name a CSS string has to.
forms::FormDescription Fixture() {
    forms::FormDescription form;
    form.className = R"(TF\Test)";
    form.caption = R"(Test <&"form">)";
    form.width = 300;
    form.colour = forms::SystemColour::ButtonFace;
    form.controls = {
        {.name = "ed",
         .kind = ControlKind::Edit,
         .left = 8,
         .top = 24,
         .width = 60,
         .height = 24,
         .text = "1\"2",
         .maxLength = 5,
         .digits = true},
        {.name = "lbl",
         .kind = ControlKind::Label,
         .left = 8,
         .top = 8,
         .width = 70,
         .height = 16,
         .text = R"(Name <&"x">)"},
        {.name = "rg",
         .kind = ControlKind::RadioGroup,
         .left = 80,
         .top = 8,
         .width = 70,
         .height = 60,
         .text = "Mode",
         .items = {"One", " Two"},
         .itemIndex = 1},
        {.name = "btn",
         .kind = ControlKind::Button,
         .left = 8,
         .top = 80,
         .width = 50,
         .height = 25,
         .text = "Go",
         .fontHeight = -15,
         .enabled = false,
         .accessibleName = "Compute"},
        {.name = "st",
         .kind = ControlKind::StaticText,
         .left = 70,
         .top = 80,
         .width = 30,
         .height = 16,
         .text = "note",
         .enabled = false},
    };
    return form;
}

TEST(PagePlan, ElementsInReadingOrderWithTheirAttributesAndTexts) {
    const std::string expected =
        R"(<div class="frame" hidden=""><h1>Test <&"form"></h1>)"
        R"(<div class="form buttonface" id="TF\Test">)"
        R"(<div class="row">)"
        R"(<div class="cell" id="ed.cell"><span class="text" id="lbl">Name <&"x"></span>)"
        R"(<input type="text" id="ed" aria-labelledby="lbl" value="1"2" autocomplete="off" spellcheck="false")"
        R"( enterkeyhint="next" maxlength="5" inputmode="numeric"></input></div>)"
        R"(<div class="cell" id="rg.cell"><fieldset id="rg"><legend>Mode</legend>)"
        R"(<label><input type="radio" name="rg" id="rg[0]" aria-labelledby="rg[0].caption"></input>)"
        R"(<span id="rg[0].caption">One</span></label>)"
        R"(<label><input type="radio" name="rg" id="rg[1]" aria-labelledby="rg[1].caption" checked=""></input>)"
        R"(<span id="rg[1].caption"> Two</span></label>)"
        R"(</fieldset></div>)"
        R"(</div>)"
        R"(<div class="row">)"
        R"(<div class="cell" id="btn.cell"><button type="button" id="btn" disabled="" aria-label="Compute">Go</button></div>)"
        R"(<div class="cell" id="st.cell"><span class="text static" id="st" aria-disabled="true">note</span></div>)"
        R"(</div>)"
        R"(</div></div>)";
    EXPECT_EQ(Markup(forms::web::PlanPage(Fixture()).frame), expected);
}

// A field or button is all its parts; a group shows its caption in its legend; a radio item is
// its input, read in its caption and shown or hidden with its label.
TEST(PagePlan, EachControlsPartsAreItsElements) {
    const Parts expected = {
        {"lbl", {"span#lbl", "span#lbl", "span#lbl"}},
        {"ed", {"input#ed", "input#ed", "input#ed"}},
        {"rg", {"fieldset#rg", "legend", "fieldset#rg"}},
        {"rg[0]", {"input#rg[0]", "span#rg[0].caption", "label"}},
        {"rg[1]", {"input#rg[1]", "span#rg[1].caption", "label"}},
        {"btn", {"button#btn", "button#btn", "button#btn"}},
        {"st", {"span#st", "span#st", "span#st"}},
    };
    Parts parts;
    std::string box;
    CollectParts(forms::web::PlanPage(Fixture()).frame, parts, box);
    EXPECT_EQ(parts, expected);
    EXPECT_EQ(box, R"(div#TF\Test)");
}

// Places and sizes (a text sizes itself, so it has none), fonts where set (a 15-pixel font's line
// is 18.46 pixels, rounded), the form's box with the smallest margin on every side and the
// desktop's font by default, each cell's share.
TEST(PagePlan, StyleRulesGivePlacesSizesFontsAndShares) {
    const forms::web::PagePlan plan = forms::web::PlanPage(Fixture());
    EXPECT_EQ(forms::web::StyleSheetText(plan.rules),
              R"([id="ed"]{--left:8px;--top:24px;--width:60px;--height:24px;})"
              R"([id="lbl"]{--left:8px;--top:8px;})"
              R"([id="rg"]{--left:80px;--top:8px;--width:70px;--height:60px;})"
              R"([id="btn"]{--left:8px;--top:80px;--width:50px;--height:25px;--font:15px;--line:18px;})"
              R"([id="st"]{--left:70px;--top:80px;})"
              R"([id="TF\\Test"]{--form-width:158px;--form-height:113px;--font:13px;--line:16px;})"
              R"([id="ed.cell"]{--cell:70;})"
              R"([id="rg.cell"]{--cell:70;})"
              R"([id="btn.cell"]{--cell:50;})"
              R"([id="st.cell"]{--cell:30;})");
    EXPECT_EQ(plan.formWidth, 158);
}

// An edit's limit and keyboard: a limit only where there is one, the numeric keyboard only for
// digits.
TEST(PagePlan, AnEditsLimitAndKeyboardFollowItsDescription) {
    const struct {
        int maxLength;
        bool digits;
        const char* attributes; // after the edit's id and the ones every edit has
    } cases[] = {
        {0, false, ""},
        {1, false, R"( maxlength="1")"},
        {0, true, R"( inputmode="numeric")"},
        {20, true, R"( maxlength="20" inputmode="numeric")"},
    };
    for (const auto& c : cases) {
        forms::FormDescription form;
        form.controls = {{.name = "e",
                          .kind = ControlKind::Edit,
                          .width = 10,
                          .height = 10,
                          .maxLength = c.maxLength,
                          .digits = c.digits}};
        const forms::web::PagePlan plan = forms::web::PlanPage(form);
        const PageElement& box = plan.frame.children.at(1);
        EXPECT_EQ(Markup(box.children.at(0).children.at(0).children.at(0)),
                  std::string(R"(<input type="text" id="e" value="" autocomplete="off" spellcheck="false")"
                              R"( enterkeyhint="next")") +
                      c.attributes + "></input>")
            << c.maxLength << " " << c.digits;
    }
}

// The calculator: every control and every item of its mode has each of its parts in exactly
// one element, and one box holds them.
TEST(PagePlan, EveryControlOfTheCalculatorHasEachPartOnce) {
    const forms::FormDescription form = TFPOZMOD();
    Parts parts;
    std::string box;
    CollectParts(forms::web::PlanPage(form).frame, parts, box);
    std::vector<std::string> names;
    for (const ControlDescription& c : form.controls) {
        names.push_back(c.name);
        for (int i = 0; i < static_cast<int>(c.items.size()); ++i) {
            names.push_back(forms::ItemDescription(c, i).name);
        }
    }
    EXPECT_EQ(parts.size(), names.size());
    for (const std::string& name : names) {
        ASSERT_TRUE(parts.contains(name)) << name;
        for (const std::string& element : parts.at(name)) {
            EXPECT_NE(element, "?") << name;
            EXPECT_EQ(element.find('+'), std::string::npos) << name;
        }
    }
    EXPECT_EQ(box, "div#" + form.className);
}

} // namespace
