#include "Upozmod.h"

#include "classifiers.h"
#include "subr.h"

#include <array>
#include <string>
#include <string_view>

TFpozmod* Fpozmod = nullptr;

namespace {

// The window's fields that hold the classifier codes, in the order of the core's table.
constexpr std::array<std::string_view, subr::kClassifierCount> kClassifierFieldNames = {"ebk", "eek", "epek",
                                                                                        "Eiz", "efun"};

} // namespace

TFpozmod::TFpozmod(forms::TApplication& application) : TForm(application, TFPOZMOD()) {
    Label1 = Find<forms::TLabel>("Label1");
    epod = Find<forms::TEdit>("epod");
    Label2 = Find<forms::TLabel>("Label2");
    Edit1 = Find<forms::TEdit>("Edit1");
    epb = Find<forms::TEdit>("epb");
    btnIzracunaj = Find<forms::TButton>("btnIzracunaj");
    rg = Find<forms::TRadioGroup>("rg");
    ebk = Find<forms::TEdit>("ebk");
    StaticText1 = Find<forms::TStaticText>("StaticText1");
    StaticText2 = Find<forms::TStaticText>("StaticText2");
    eek = Find<forms::TEdit>("eek");
    StaticText3 = Find<forms::TStaticText>("StaticText3");
    StaticText4 = Find<forms::TStaticText>("StaticText4");
    epek = Find<forms::TEdit>("epek");
    StaticText5 = Find<forms::TStaticText>("StaticText5");
    StaticText6 = Find<forms::TStaticText>("StaticText6");
    Eiz = Find<forms::TEdit>("Eiz");
    StaticText7 = Find<forms::TStaticText>("StaticText7");
    StaticText8 = Find<forms::TStaticText>("StaticText8");
    efun = Find<forms::TEdit>("efun");
    StaticText9 = Find<forms::TStaticText>("StaticText9");
    StaticText10 = Find<forms::TStaticText>("StaticText10");
    for (std::size_t i = 0; i < classifierFields_.size(); ++i) {
        classifierFields_[i] = Find<forms::TEdit>(std::string(kClassifierFieldNames[i]));
    }

    const auto notify = [this](void (TFpozmod::*handler)(forms::TObject*)) {
        return [this, handler](forms::TObject* sender) { (this->*handler)(sender); };
    };
    BindHandlers({
        {
            {"btnIzracunajClick", notify(&TFpozmod::btnIzracunajClick)},
            {"rgClick", notify(&TFpozmod::rgClick)},
            {"FormActivate", notify(&TFpozmod::FormActivate)},
            {"ebkExit", notify(&TFpozmod::ebkExit)},
            {"eekExit", notify(&TFpozmod::eekExit)},
            {"epekExit", notify(&TFpozmod::epekExit)},
            {"EizExit", notify(&TFpozmod::EizExit)},
            {"efunExit", notify(&TFpozmod::efunExit)},
        },
        {
            {"FormKeyPress", [this](forms::TObject* sender, char32_t& key) { FormKeyPress(sender, key); }},
        },
    });
}

bool TFpozmod::ClassifierMode() const {
    return rg->ItemIndex() != 0;
}

void TFpozmod::NormaliseClassifier(forms::TEdit& field) {
    for (std::size_t i = 0; i < classifierFields_.size(); ++i) {
        if (classifierFields_[i] == &field) {
            field.SetText(subr::NormaliseClassifier(subr::kClassifierFields[i], field.Text()));
        }
    }
}

void TFpozmod::btnIzracunajClick(forms::TObject* /*Sender*/) {
    if (!ClassifierMode()) {
        // Each step reads the field anew, so the result is formed from exactly what it shows.
        epod->SetText(subr::UpperCase(epod->Text()));
        epod->SetText(subr::LettersAndDigits(epod->Text()));
        const std::string control = subr::ControlNumber97(epod->Text());
        epb->SetText(control + epod->Text());
        epod->SetFocus();
        return;
    }
    // A field the focus never left is normalised here; then the join is made of what the
    // fields show.
    for (forms::TEdit* field : classifierFields_) {
        NormaliseClassifier(*field);
    }
    std::array<std::string, subr::kClassifierCount> shown;
    std::array<std::string_view, subr::kClassifierCount> texts;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i] = classifierFields_[i]->Text();
        texts[i] = shown[i];
    }
    const std::string classifiers = subr::ClassifierString(texts);
    epb->SetText(subr::ControlNumber97(classifiers) + classifiers);
    ebk->SetFocus();
}

void TFpozmod::FormKeyPress(forms::TObject* /*Sender*/, char32_t& Key) {
    // Enter moves on like Tab, so a user can work with the Enter key alone; the field that
    // had the focus never sees the carriage return.
    if (Key == 13) {
        Key = 0;
        SelectNext(true);
    }
}

void TFpozmod::rgClick(forms::TObject* /*Sender*/) {
    promospolja();
}

void TFpozmod::promospolja() {
    for (forms::TEdit* field : classifierFields_) {
        field->SetText("");
    }
    epod->SetText("");
    epb->SetText("");
    // The field that takes the focus is enabled first; none that is disabled holds it.
    const bool classifiers = ClassifierMode();
    for (forms::TEdit* field : classifierFields_) {
        field->SetEnabled(classifiers);
    }
    epod->SetEnabled(!classifiers);
    if (classifiers) {
        ebk->SetFocus();
    } else {
        epod->SetFocus();
    }
}

void TFpozmod::FormActivate(forms::TObject* /*Sender*/) {
    promospolja();
}

void TFpozmod::ebkExit(forms::TObject* /*Sender*/) {
    NormaliseClassifier(*ebk);
}
void TFpozmod::eekExit(forms::TObject* /*Sender*/) {
    NormaliseClassifier(*eek);
}
void TFpozmod::epekExit(forms::TObject* /*Sender*/) {
    NormaliseClassifier(*epek);
}
void TFpozmod::EizExit(forms::TObject* /*Sender*/) {
    NormaliseClassifier(*Eiz);
}
void TFpozmod::efunExit(forms::TObject* /*Sender*/) {
    NormaliseClassifier(*efun);
}
