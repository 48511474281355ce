#include "window_fixture.h"

CalculatorWindow::CalculatorWindow() {
    auto owned = std::make_unique<forms::win32::Win32Backend>();
    backend = owned.get();
    application.UseBackend(std::move(owned));
    form = std::make_unique<TFpozmod>(application);
    driver = std::make_unique<Win32Driver>(*backend, *form);
}

CalculatorWindow::~CalculatorWindow() {
    driver.reset();
    form.reset();
    Win32Driver::Pump();
}

void CalculatorWindow::Show(int startRequest) {
    backend->SetStartRequest(startRequest);
    form->Show();
    Win32Driver::Pump();
}

void CalculatorWindow::ChooseClassifiers() {
    driver->Key(VK_TAB, forms::ssShift);
    driver->Key(VK_DOWN);
}

RECT CalculatorWindow::ClientRectOf(const std::string& name) const {
    RECT rect;
    GetWindowRect(driver->Window(name), &rect);
    MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}
