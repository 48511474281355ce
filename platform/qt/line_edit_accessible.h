// What screen readers see of a LineEdit: an editable text with its name, value, caret and
// selection, read and changed through the same calls as the platform's own line edit.
#pragma once

namespace forms::qt {

// Registers the accessibility interface of LineEdit with Qt; calling it again does nothing.
void InstallLineEditAccessibility();

} // namespace forms::qt
