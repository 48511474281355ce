// What a keystroke types, apart from the form's key rules, so that a backend's own translation
// links it alone.
#include "form.h"

namespace forms {

std::optional<char32_t> CharacterTyped(const KeyTyping& stroke) {
    if (stroke.key == Key::Tab || stroke.command) {
        return std::nullopt;
    }
    if (stroke.key == Key::Return) {
        return (stroke.shift & ssCtrl) != 0 ? U'\n' : U'\r';
    }
    return stroke.character;
}

} // namespace forms
