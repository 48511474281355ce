// What a screen reader announces for each field, read through oleacc as a screen reader reads it.
#include "window_fixture.h"

#include "utf16.h"

#include <oleacc.h>

#include <string>

namespace {

std::string AccessibleName(HWND window) {
    IAccessible* accessible = nullptr;
    const HRESULT result =
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&accessible));
    if (FAILED(result)) {
        return "<no accessible object: " + std::to_string(static_cast<unsigned long>(result)) + ">";
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string text = "<no name>";
    if (accessible->get_accName(self, &name) == S_OK && name != nullptr) {
        text = forms::win32::Narrow(std::wstring_view(name, SysStringLen(name)));
        SysFreeString(name);
    }
    accessible->Release();
    return text;
}

} // namespace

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
        EXPECT_EQ(AccessibleName(driver->Window(row.control)), row.name);
    }
    CoUninitialize();
}
