#include "Upozmod.h"

#include "classifiers.h"
#include "subr.h"

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

TFpozmod* Fpozmod = nullptr;

// A control is looked up under its member's own name and as its member's class, so the name is
// written once here; the description is the other place it stands.
#define FIND_CONTROL(member) member = Find<std::remove_pointer_t<decltype(member)>>(#member)

TFpozmod::TFpozmod(forms::TApplication& application) : TForm(application, TFPOZMOD()) {
    FIND_CONTROL(Label1);
    FIND_CONTROL(epod);
    FIND_CONTROL(Label2);
    FIND_CONTROL(Edit1);
    FIND_CONTROL(epb);
    FIND_CONTROL(btnIzracunaj);
    FIND_CONTROL(rg);
    FIND_CONTROL(ebk);
    FIND_CONTROL(StaticText1);
    FIND_CONTROL(StaticText2);
    FIND_CONTROL(eek);
    FIND_CONTROL(StaticText3);
    FIND_CONTROL(StaticText4);
    FIND_CONTROL(epek);
    FIND_CONTROL(StaticText5);
    FIND_CONTROL(StaticText6);
    FIND_CONTROL(Eiz);
    FIND_CONTROL(StaticText7);
    FIND_CONTROL(StaticText8);
    FIND_CONTROL(efun);
    FIND_CONTROL(StaticText9);
    FIND_CONTROL(StaticText10);
    classifierFields_ = {ebk, eek, epek, Eiz, efun};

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

#undef FIND_CONTROL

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
    subr::ClassifierTexts texts;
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
