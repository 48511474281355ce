// Sends an event to the real calculator window the way a user's keyboard and mouse would, and
// reads back what the user would see.
#pragma once

#include "random_events.h"
#include "window_fixture.h"
#include "window_model.h"

#include <QStringList>

namespace model {

class WindowDriver {
public:
    explicit WindowDriver(WindowFixture& window) : window_(window) {}

    void Apply(const Event& event);
    // Texts, enabled states, the selected item, the focus and the focused field's selection.
    WindowState Observe() const;
    // Whatever must never be, whatever the model says: the focus on a disabled or hidden
    // control or outside the window, a modal box, the window not active.
    QStringList Troubles() const;

private:
    QWidget* WidgetOf(Control control) const;

    WindowFixture& window_;
};

} // namespace model
