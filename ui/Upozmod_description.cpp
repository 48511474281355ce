// The description of the calculator window: every control with its place and size (client
// area pixels at 96 pixels per inch), texts, limits, tab order and the handlers its events
// run. Texts stand exactly as the window shows them, trailing blanks included.
#include "Upozmod.h"

#include "icons/pozmod_icon.xpm"

namespace {

using forms::ControlKind;

// Fills in the part that StaticText() builds on as well. A label gets no tab position, and a font
// height of 0 unless the caller passes one, as Label2 does.
forms::ControlDescription Label(std::string name, int left, int top, int width, int height,
                                std::string caption, int fontHeight = 0) {
    forms::ControlDescription c;
    c.name = std::move(name);
    c.kind = ControlKind::Label;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.text = std::move(caption);
    c.fontHeight = fontHeight;
    return c;
}

// The kind must be set after Label() returns, since Label() marks its result as a plain label.
forms::ControlDescription StaticText(std::string name, int left, int top, int width, int height,
                                     std::string caption, int tabOrder) {
    forms::ControlDescription c = Label(std::move(name), left, top, width, height, std::move(caption));
    c.kind = ControlKind::StaticText;
    c.tabOrder = tabOrder;
    return c;
}

// An edit box carries no caption of its own, so its accessible name is passed separately. Members
// not set here keep their defaults, and callers adjust the returned copy, as Edit1 and epb do.
forms::ControlDescription Edit(std::string name, int left, int top, int width, int height, int tabOrder,
                               std::string accessibleName) {
    forms::ControlDescription c;
    c.name = std::move(name);
    c.kind = ControlKind::Edit;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.tabOrder = tabOrder;
    c.accessibleName = std::move(accessibleName);
    return c;
}

// The fixed top of 152 and height of 24 put the classifier fields in one row. The onExit text must
// equal a name that the TFpozmod constructor binds, because handlers are joined to events by
// string and the compiler can't check the match.
forms::ControlDescription ClassifierEdit(std::string name, int left, int width, int maxLength, int tabOrder,
                                         std::string accessibleName, std::string onExit) {
    forms::ControlDescription c =
        Edit(std::move(name), left, 152, width, 24, tabOrder, std::move(accessibleName));
    c.maxLength = maxLength;
    c.onExit = std::move(onExit);
    return c;
}

// Control names are a contract with the TFpozmod constructor, which finds each control by name and
// type. Renaming or retyping one here needs the same change there.
forms::FormDescription MakeDescription() {
    forms::FormDescription f;
    f.className = "TFPOZMOD";
    f.caption = "Izracunavanje kontrolnog broja za poziv na broj po modulu 97";
    f.width = 575;
    f.height = 340;
    f.borderIcons =
        static_cast<int>(forms::BorderIcon::SystemMenu) | static_cast<int>(forms::BorderIcon::Minimize);
    f.centreOnDesktop = true;
    // FormKeyPress turns Enter into a move to the next control and zeroes the key, so it has to
    // see the key before the focused field does.
    f.keyPreview = true;
    f.fontName = "MS Sans Serif";
    f.fontHeight = -13;
    f.colour = 0xF0F0F0; // the button face of the classic desktop
    f.iconXpm = pozmod_icon_xpm;
    // Activation runs promospolja(), which clears the entry and result fields and sets which ones
    // are enabled, so the classifier fields need no enabled state here.
    f.onActivate = "FormActivate";
    f.onKeyPress = "FormKeyPress";

    // Each caption serves both as the visible label and as the accessible name of the edit it
    // describes, which keeps the two the same.
    const std::string dataCaption = "Podatak za koji racunas kontrolni broj (obicno racunanje)";
    const std::string resultCaption = "U poziv na broj upisi";

    // The controls other than the labels are added in tab order, 0 to 19 without a gap; inserting
    // one means renumbering those after it.
    auto& c = f.controls;
    c.push_back(Label("Label1", 96, 48, 336, 16, dataCaption));
    c.push_back(Label("Label2", 232, 208, 140, 20, resultCaption, -16));

    c.push_back(Edit("epod", 24, 72, 481, 24, 0, dataCaption));

    // Display only: the click handler calls ControlNumber97() and doesn't read this field, so
    // another text here would not change the arithmetic.
    auto model = Edit("Edit1", 32, 232, 25, 24, 1, "Model");
    model.text = "97";
    model.enabled = false;
    model.fontHeight = -13;
    c.push_back(model);

    // Disabled so that the user can't type in it; btnIzracunajClick fills it through SetText().
    auto result = Edit("epb", 72, 232, 441, 24, 2, resultCaption);
    result.enabled = false;
    result.fontHeight = -13;
    c.push_back(result);

    forms::ControlDescription button;
    button.name = "btnIzracunaj";
    button.kind = ControlKind::Button;
    button.left = 216;
    button.top = 264;
    button.width = 89;
    button.height = 33;
    button.text = "Izracunaj";
    button.fontHeight = -16;
    button.tabOrder = 3;
    button.onClick = "btnIzracunajClick";
    c.push_back(button);

    forms::ControlDescription mode;
    mode.name = "rg";
    mode.kind = ControlKind::RadioGroup;
    mode.left = 456;
    mode.top = 8;
    mode.width = 105;
    mode.height = 57;
    mode.text = "Kontrolni broj je";
    // The order matters: ClassifierMode() takes index 0 as the ordinary calculation and anything
    // else as classifiers.
    mode.items = {"Obican ", "Klasifikatori"};
    mode.itemIndex = 0;
    mode.tabOrder = 4;
    mode.onClick = "rgClick";
    c.push_back(mode);

    // The limits 5, 6, 2, 2 and 3 make 18 characters, as when the codes 1, 4231, 1, 1, 1 are
    // written 00001, 423100, 01, 01, 001. Each accessible name joins the two static texts above
    // its field.
    c.push_back(ClassifierEdit("ebk", 96, 73, 5, 5, "Ind.kor. 5 cifara", "ebkExit"));
    c.push_back(StaticText("StaticText1", 112, 112, 47, 20, "Ind.kor.", 6));
    c.push_back(StaticText("StaticText2", 112, 128, 47, 20, "5 cifara", 7));
    c.push_back(ClassifierEdit("eek", 192, 73, 6, 8, "Ek.konto 6 cifara", "eekExit"));
    c.push_back(StaticText("StaticText3", 200, 112, 56, 20, "Ek.konto", 9));
    c.push_back(StaticText("StaticText4", 208, 128, 47, 20, "6 cifara", 10));
    c.push_back(ClassifierEdit("epek", 288, 33, 2, 11, "P.ek.kl 2 cifre", "epekExit"));
    c.push_back(StaticText("StaticText5", 288, 112, 44, 20, "P.ek.kl", 12));
    c.push_back(StaticText("StaticText6", 288, 128, 39, 20, "2 cifre", 13));
    c.push_back(ClassifierEdit("Eiz", 360, 33, 2, 14, "Izv.fin 2.cifre", "EizExit"));
    c.push_back(StaticText("StaticText7", 360, 112, 36, 20, "Izv.fin", 15));
    c.push_back(StaticText("StaticText8", 360, 128, 39, 20, "2.cifre", 16));
    c.push_back(ClassifierEdit("efun", 416, 41, 3, 17, "Fun.kl. 3 cifre", "efunExit"));
    c.push_back(StaticText("StaticText9", 416, 112, 42, 20, "Fun.kl.", 18));
    c.push_back(StaticText("StaticText10", 416, 128, 39, 20, "3 cifre", 19));
    return f;
}

} // namespace

// Built on the first call and kept until the program ends, so the reference stays valid for the
// form that is constructed from it.
const forms::FormDescription& TFPOZMOD() {
    static const forms::FormDescription description = MakeDescription();
    return description;
}
