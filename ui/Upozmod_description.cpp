// The description of the calculator window: every control with its place and size (client
// area pixels at 96 pixels per inch), texts, limits, tab order and the handlers its events
// run. Texts stand exactly as the window shows them, trailing blanks included.
#include "Upozmod.h"

#include "classifiers.h"

#include "icons/pozmod_icon.xpm"

namespace {

using forms::ControlKind;

// Serves both as Label1's text and as epod's accessible name, so the visible caption and the
// announced one cannot drift apart. MakeDescription copies it, so TFPOZMOD() must not be called
// before this file's globals are initialised, for instance from another file's static initialiser.
const std::string kDataCaption = "Podatak za koji racunas kontrolni broj (obicno racunanje)";
// Shared in the same way by Label2 and by epb, the result field.
const std::string kResultCaption = "U poziv na broj upisi";

// The names below are plain strings that the compiler does not check against the form class. Each
// control needs the name of its TFpozmod member and a kind that fits the member's class, because
// the constructor finds it by both. Each handler name needs an entry in the constructor's
// BindHandlers call. The classifier fields take their maxLength from subr::kClassifierFields 0 to
// 4 in the order ebk, eek, epek, Eiz, efun; classifierFields_ has the same order, and changing
// only one of them would pair a field with another's width or normalisation.
forms::FormDescription MakeDescription() {
    forms::FormDescription f;
    f.className = "TFPOZMOD";
    f.caption = "Izracunavanje kontrolnog broja za poziv na broj po modulu 97";
    f.left = 192; // the stored place, which centring on the desktop overrides
    f.top = 114;
    // The controls reach 561 pixels across (rg, 456 + 105) and 297 down (btnIzracunaj, 264 + 33);
    // the width and height have to leave room for both.
    f.width = 575;
    f.height = 340;
    // The icons form a set of bits held in an int, hence the casts and the |. No maximise icon is
    // among them; the controls have fixed places and sizes.
    f.borderIcons =
        static_cast<int>(forms::BorderIcon::SystemMenu) | static_cast<int>(forms::BorderIcon::Minimize);
    f.centreOnDesktop = true;
    // FormKeyPress relies on the window seeing a key before the focused control does: it sets
    // Enter to 0 and moves the focus on, so the field never receives the carriage return.
    f.keyPreview = true;
    f.fontName = "MS Sans Serif";
    // Label2 and btnIzracunaj give their own height of -16, and Edit1 and epb repeat -13, so a
    // change here has to be made in those entries too where it should apply.
    f.fontHeight = -13;
    f.colour = forms::SystemColour::ButtonFace;
    f.iconXpm = pozmod_icon_xpm;
    // Linux desktops match a window to its launcher entry by this name, so it and the desktop
    // file's name have to change together.
    f.applicationId = "rs.pozmod.Pozmod"; // packaging/rs.pozmod.Pozmod.desktop
    // Runs promospolja, which empties the fields and then enables either epod or the five
    // classifier fields. The classifier fields are not marked disabled below although rg starts on
    // item 0, the plain mode; it is this handler that disables them.
    f.onActivate = "FormActivate";
    // Bound in the second group of BindHandlers, apart from the other handlers, because it takes
    // the key by reference and can change it.
    f.onKeyPress = "FormKeyPress";

    // Accessible names come from the caption or label beside a field, so that a screen reader
    // announces what the field is for.
    f.controls = {
        {.name = "Label1",
         .kind = ControlKind::Label,
         .left = 96,
         .top = 48,
         .width = 336,
         .height = 16,
         .text = kDataCaption},
        {.name = "Label2",
         .kind = ControlKind::Label,
         .left = 232,
         .top = 208,
         .width = 140,
         .height = 20,
         .text = kResultCaption,
         .fontHeight = -16},
        {.name = "epod",
         .kind = ControlKind::Edit,
         .left = 24,
         .top = 72,
         .width = 481,
         .height = 24,
         .tabOrder = 0,
         .accessibleName = kDataCaption},
        {.name = "Edit1",
         .kind = ControlKind::Edit,
         .left = 32,
         .top = 232,
         .width = 25,
         .height = 24,
         .text = "97",
         .fontHeight = -13,
         .enabled = false,
         .tabOrder = 1,
         .accessibleName = "Model"},
        {.name = "epb",
         .kind = ControlKind::Edit,
         .left = 72,
         .top = 232,
         .width = 441,
         .height = 24,
         .fontHeight = -13,
         .enabled = false,
         .tabOrder = 2,
         .accessibleName = kResultCaption},
        {.name = "btnIzracunaj",
         .kind = ControlKind::Button,
         .left = 216,
         .top = 264,
         .width = 89,
         .height = 33,
         .text = "Izracunaj",
         .fontHeight = -16,
         .tabOrder = 3,
         .onClick = "btnIzracunajClick"},
        {.name = "rg",
         .kind = ControlKind::RadioGroup,
         .left = 456,
         .top = 8,
         .width = 105,
         .height = 57,
         .text = "Kontrolni broj je",
         .items = {"Obican ", "Klasifikatori"},
         .itemIndex = 0,
         .tabOrder = 4,
         .onClick = "rgClick"},
        {.name = "ebk",
         .kind = ControlKind::Edit,
         .left = 96,
         .top = 152,
         .width = 73,
         .height = 24,
         .maxLength = subr::kClassifierFields[0].width,
         .digits = true,
         .tabOrder = 5,
         .accessibleName = "Ind.kor. 5 cifara",
         .onExit = "ebkExit"},
        {.name = "StaticText1",
         .kind = ControlKind::StaticText,
         .left = 112,
         .top = 112,
         .width = 47,
         .height = 20,
         .text = "Ind.kor.",
         .tabOrder = 6},
        {.name = "StaticText2",
         .kind = ControlKind::StaticText,
         .left = 112,
         .top = 128,
         .width = 47,
         .height = 20,
         .text = "5 cifara",
         .tabOrder = 7},
        {.name = "eek",
         .kind = ControlKind::Edit,
         .left = 192,
         .top = 152,
         .width = 73,
         .height = 24,
         .maxLength = subr::kClassifierFields[1].width,
         .digits = true,
         .tabOrder = 8,
         .accessibleName = "Ek.konto 6 cifara",
         .onExit = "eekExit"},
        {.name = "StaticText3",
         .kind = ControlKind::StaticText,
         .left = 200,
         .top = 112,
         .width = 56,
         .height = 20,
         .text = "Ek.konto",
         .tabOrder = 9},
        {.name = "StaticText4",
         .kind = ControlKind::StaticText,
         .left = 208,
         .top = 128,
         .width = 47,
         .height = 20,
         .text = "6 cifara",
         .tabOrder = 10},
        {.name = "epek",
         .kind = ControlKind::Edit,
         .left = 288,
         .top = 152,
         .width = 33,
         .height = 24,
         .maxLength = subr::kClassifierFields[2].width,
         .digits = true,
         .tabOrder = 11,
         .accessibleName = "P.ek.kl 2 cifre",
         .onExit = "epekExit"},
        {.name = "StaticText5",
         .kind = ControlKind::StaticText,
         .left = 288,
         .top = 112,
         .width = 44,
         .height = 20,
         .text = "P.ek.kl",
         .tabOrder = 12},
        {.name = "StaticText6",
         .kind = ControlKind::StaticText,
         .left = 288,
         .top = 128,
         .width = 39,
         .height = 20,
         .text = "2 cifre",
         .tabOrder = 13},
        {.name = "Eiz",
         .kind = ControlKind::Edit,
         .left = 360,
         .top = 152,
         .width = 33,
         .height = 24,
         .maxLength = subr::kClassifierFields[3].width,
         .digits = true,
         .tabOrder = 14,
         .accessibleName = "Izv.fin 2.cifre",
         .onExit = "EizExit"},
        {.name = "StaticText7",
         .kind = ControlKind::StaticText,
         .left = 360,
         .top = 112,
         .width = 36,
         .height = 20,
         .text = "Izv.fin",
         .tabOrder = 15},
        {.name = "StaticText8",
         .kind = ControlKind::StaticText,
         .left = 360,
         .top = 128,
         .width = 39,
         .height = 20,
         .text = "2.cifre",
         .tabOrder = 16},
        {.name = "efun",
         .kind = ControlKind::Edit,
         .left = 416,
         .top = 152,
         .width = 41,
         .height = 24,
         .maxLength = subr::kClassifierFields[4].width,
         .digits = true,
         .tabOrder = 17,
         .accessibleName = "Fun.kl. 3 cifre",
         .onExit = "efunExit"},
        {.name = "StaticText9",
         .kind = ControlKind::StaticText,
         .left = 416,
         .top = 112,
         .width = 42,
         .height = 20,
         .text = "Fun.kl.",
         .tabOrder = 18},
        {.name = "StaticText10",
         .kind = ControlKind::StaticText,
         .left = 416,
         .top = 128,
         .width = 39,
         .height = 20,
         .text = "3 cifre",
         .tabOrder = 19},
    };
    // Tab orders run from 0 (epod) to 19 (StaticText10), each used once and in the order of the
    // list; Label1 and Label2 have none. A control put in between means renumbering those after
    // it, as Enter and Tab both walk the window from field to field.
    return f;
}

} // namespace

// Built on the first call and then shared: later calls return the same object, and the reference
// stays valid until static objects are destroyed at exit. Initialisation of a local static is
// thread-safe in C++, so two first calls at once still build it once.
const forms::FormDescription& TFPOZMOD() {
    static const forms::FormDescription description = MakeDescription();
    return description;
}
