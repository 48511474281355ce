#include "key_translation.h"

#include <QList>

#include <array>
#include <utility>

namespace forms::qt {

namespace {

constexpr std::array<std::pair<int, Key>, 9> kKeys = {{
    {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Backtab, Key::Tab},
    {Qt::Key_Return, Key::Return},
    {Qt::Key_Enter, Key::Return},
    {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_Up, Key::Up},
    {Qt::Key_Down, Key::Down},
}};

} // namespace

KeyStroke TranslateKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    KeyStroke stroke;
    // Backtab sets ssShift even if the event carries no Shift modifier, so Shift+Tab reads as Tab
    // with ssShift.
    stroke.shift = (modifiers.testFlag(Qt::ShiftModifier) || qtKey == Qt::Key_Backtab ? ssShift : 0) |
                   (modifiers.testFlag(Qt::ControlModifier) ? ssCtrl : 0) |
                   (modifiers.testFlag(Qt::AltModifier) ? ssAlt : 0);
    // Without a match stroke.key keeps its default, Key::Other.
    for (const auto& [key, mapped] : kKeys) {
        if (key == qtKey) {
            stroke.key = mapped;
        }
    }
    return stroke;
}

KeyTyping TypingOf(const KeyStroke& stroke, const QString& text) {
    const QList<uint> characters = text.toUcs4();
    KeyTyping typing;
    typing.key = stroke.key;
    typing.shift = stroke.shift;
    typing.command = (stroke.shift & ssAlt) != 0;
    if (characters.size() == 1) {
        typing.character = characters.front();
    }
    return typing;
}

MouseButton TranslateMouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Primary;
    case Qt::RightButton:
        return MouseButton::Secondary;
    default:
        return MouseButton::Other;
    }
}

} // namespace forms::qt
