// The random user: a seeded stream of the things a user does to the calculator window. The
// stream depends on the seed alone, so a seed and an event count replay a run exactly.
#pragma once

#include "window_model.h"

#include <QString>
#include <Qt>

#include <cstdint>
#include <random>

namespace model {

enum class EventKind {
    Type, // a character key (a blank comes from the space bar)
    Backspace,
    Enter,       // Return, no modifier
    KeypadEnter, // Enter on the numeric keypad
    ShiftEnter,
    Tab,
    ShiftTab,
    Escape,
    Left,
    Right,
    Up,
    Down,
    Press,      // a mouse click on target
    Paste,      // Ctrl+V with clip on the clipboard
    Deactivate, // another program's window takes the activation, then ours gets it back
};

struct Event {
    EventKind kind = EventKind::Escape;
    QChar character;
    Control target = Control::Button;
    QString clip;
};

// An event that is one key stroke: the key, and what the model makes of it.
struct KeyStroke {
    EventKind kind;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
    void (*model)(WindowModel&);
};

// nullptr for the events that are more than a key: typing, clicks, pastes, switching programs.
const KeyStroke* KeyStrokeOf(EventKind kind);

// What the model makes of the event.
void ApplyTo(WindowModel& model, const Event& event);

// One line that says what the event was, for a failure's replay list.
QString Describe(const Event& event);

class EventSource {
public:
    explicit EventSource(std::uint64_t seed) : random_(seed) {}
    Event Next();

private:
    // 0..n-1; the engine's output is fixed by the standard, unlike its distributions'.
    std::uint64_t Below(std::uint64_t n) { return random_() % n; }
    QChar Character();
    QString Clip();

    std::mt19937_64 random_;
};

} // namespace model
