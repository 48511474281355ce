// The order the page's elements stand in and the captions that name its fields, read from a
// form's description: rows top to bottom, each left to right, each field after the texts just
// above it. Plain C++, tested natively.
#include "page_layout.h"

#include "Upozmod.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using forms::ControlDescription;
using forms::ControlKind;

// Each row as its cells, each cell as its captions' names and then its control's ("-" for none).
std::vector<std::vector<std::string>> Rows(const std::vector<ControlDescription>& controls) {
    std::vector<std::vector<std::string>> rows;
    for (const forms::web::PageRow& row : forms::web::ReadingOrder(controls)) {
        rows.emplace_back();
        for (const forms::web::PageCell& cell : row) {
            std::string text;
            for (const std::size_t i : cell.captions) {
                text += controls[i].name + " ";
            }
            text += cell.control >= 0 ? controls[static_cast<std::size_t>(cell.control)].name : "-";
            rows.back().push_back(text);
        }
    }
    return rows;
}

ControlDescription Text(const char* name, int left, int top, int width) {
    return {.name = name, .kind = ControlKind::Label, .left = left, .top = top, .width = width, .height = 16};
}

ControlDescription Field(const char* name, int left, int top, int width) {
    return {.name = name, .kind = ControlKind::Edit, .left = left, .top = top, .width = width, .height = 24};
}

// A heading over a wide field, a group beside it reaching down into its row, two captions
// stacked over one of two fields, a text over nothing, and a button; in the description's
// order, which is not the reading order.
TEST(PageLayout, RowsOfCellsInReadingOrderEachFieldAfterTheTextsAboveIt) {
    const std::vector<ControlDescription> controls = {
        {.name = "ok", .kind = ControlKind::Button, .left = 100, .top = 170, .width = 50, .height = 30},
        Field("right", 60, 100, 40),
        Text("note", 10, 140, 50),
        Text("second", 10, 76, 30),
        Field("left", 10, 100, 40),
        Text("first", 10, 60, 30),
        Text("over right", 60, 60, 30),
        {.name = "group", .kind = ControlKind::RadioGroup, .left = 230, .top = 0, .width = 60, .height = 50},
        Field("wide", 10, 20, 200),
        Text("heading", 10, 0, 200),
    };
    const std::vector<std::vector<std::string>> expected = {
        {"heading wide", "group"},
        {"first second left", "over right right"},
        {"note -"},
        {"ok"},
    };
    EXPECT_EQ(Rows(controls), expected);
}

// Edges that only touch are no overlap: a caption that ends where a field begins, or begins
// where it ends, names it not; a control whose top is another's bottom stands in the next row.
// A caption right on top of a field, no gap between them, names it; one over two fields names
// the first.
TEST(PageLayout, EdgesThatOnlyTouchAndEqualDistances) {
    const struct {
        const char* layout;
        std::vector<ControlDescription> controls;
        std::vector<std::vector<std::string>> rows;
    } cases[] = {
        {"a caption ending where the field begins",
         {Text("caption", 0, 0, 50), Field("field", 50, 20, 40)},
         {{"caption -"}, {"field"}}},
        {"a caption beginning where the field ends",
         {Text("caption", 90, 0, 50), Field("field", 50, 20, 40)},
         {{"caption -"}, {"field"}}},
        {"a caption whose bottom is the field's top",
         {Text("caption", 50, 4, 40), Field("field", 50, 20, 40)},
         {{"caption field"}}},
        {"a caption one pixel into the field",
         {Text("caption", 0, 0, 51), Field("field", 50, 20, 40)},
         {{"caption field"}}},
        {"a caption over two fields at the same distance",
         {Text("heading", 0, 0, 100), Field("first", 0, 20, 40), Field("second", 50, 20, 40)},
         {{"heading first", "second"}}},
        {"a field whose top meets the bottom of another",
         {Field("upper", 0, 0, 40), Field("lower", 50, 24, 40)},
         {{"upper"}, {"lower"}}},
        {"a field one pixel into the row of another",
         {Field("upper", 0, 0, 40), Field("lower", 50, 23, 40)},
         {{"upper", "lower"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rows(c.controls), c.rows) << c.layout;
    }
}

// The calculator as a person reads it: the mode at the top, the data field under its label,
// the five classifier fields each under its name and width, the model and the result under
// theirs, the button.
TEST(PageLayout, TheCalculatorReadsAsItIsSeen) {
    const std::vector<std::vector<std::string>> expected = {
        {"rg"},
        {"Label1 epod"},
        {"StaticText1 StaticText2 ebk", "StaticText3 StaticText4 eek", "StaticText5 StaticText6 epek",
         "StaticText7 StaticText8 Eiz", "StaticText9 StaticText10 efun"},
        {"Edit1", "Label2 epb"},
        {"btnIzracunaj"},
    };
    EXPECT_EQ(Rows(TFPOZMOD().controls), expected);
}

} // namespace
