// What a screen reader announces for each field, read through oleacc as a screen reader reads it.
#include "window_fixture.h"

#include <objbase.h>

#include <string>

TEST_F(CalculatorWindow, EachFieldIsAnnouncedByItsDescribedName) {
    CoInitialize(nullptr);
    Show();
    const struct {
        const char* control;
        const char* name;
    } rows[] = {
        {"epod", "Podatak za koji racunas kontrolni broj (obicno racunanje)"},
        {"Edit1", "Model"},
        {"epb", "U poziv na broj upisi"},
        {"ebk", "Ind.kor. 5 cifara"},
        {"eek", "Ek.konto 6 cifara"},
        {"epek", "P.ek.kl 2 cifre"},
        {"Eiz", "Izv.fin 2.cifre"},
        {"efun", "Fun.kl. 3 cifre"},
        {"btnIzracunaj", "Izracunaj"},
        {"rg[0]", "Obican "},
        {"rg[1]", "Klasifikatori"},
    };
    form->epod->SetText("some entry"); // a field's text is not its name
    for (const auto& row : rows) {
        SCOPED_TRACE(row.control);
        EXPECT_EQ(driver->AccessibleName(row.control), row.name);
    }
    CoUninitialize();
}
