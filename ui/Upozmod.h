// The calculator window. TFpozmod holds references to its controls and the handlers of its
// events; the controls themselves, their places and texts, and which handler each event runs
// are the window's description (TFPOZMOD, in Upozmod_description.cpp). The reference-number
// arithmetic lives in the core; the window only moves texts between its fields and the core.
#pragma once

#include "application.h"
#include "classifiers.h"
#include "form.h"

#include <array>

class TFpozmod : public forms::TForm {
public:
    explicit TFpozmod(forms::TApplication& application);

    forms::TLabel* Label1;
    forms::TEdit* epod;
    forms::TLabel* Label2;
    forms::TEdit* Edit1;
    forms::TEdit* epb;
    forms::TButton* btnIzracunaj;
    forms::TRadioGroup* rg;
    forms::TEdit* ebk;
    forms::TStaticText* StaticText1;
    forms::TStaticText* StaticText2;
    forms::TEdit* eek;
    forms::TStaticText* StaticText3;
    forms::TStaticText* StaticText4;
    forms::TEdit* epek;
    forms::TStaticText* StaticText5;
    forms::TStaticText* StaticText6;
    forms::TEdit* Eiz;
    forms::TStaticText* StaticText7;
    forms::TStaticText* StaticText8;
    forms::TEdit* efun;
    forms::TStaticText* StaticText9;
    forms::TStaticText* StaticText10;

    void btnIzracunajClick(forms::TObject* Sender);
    void FormKeyPress(forms::TObject* Sender, char32_t& Key);
    void rgClick(forms::TObject* Sender);
    // Clears the fields and arranges them for the mode the radio group shows.
    void promospolja();
    void FormActivate(forms::TObject* Sender);
    void ebkExit(forms::TObject* Sender);
    void eekExit(forms::TObject* Sender);
    void epekExit(forms::TObject* Sender);
    void EizExit(forms::TObject* Sender);
    void efunExit(forms::TObject* Sender);

private:
    bool ClassifierMode() const;
    // Normalises one classifier field as its entry in the core's table says, and writes the
    // result back into it.
    void NormaliseClassifier(forms::TEdit& field);

    // The classifier fields in the order of the core's table.
    std::array<forms::TEdit*, subr::kClassifierCount> classifierFields_{};
};

// The window's description, stored under the window class's name.
const forms::FormDescription& TFPOZMOD();

extern TFpozmod* Fpozmod;
