// The random user: a seeded stream of the things a user does to the calculator window. The
// stream depends on the seed alone, so a seed and an event count replay a run exactly.
#pragma once

#include "window_driver.h"
#include "window_model.h"

#include <cstdint>
#include <random>
#include <string>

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
    char32_t character = 0;
    Control target = Control::Button;
    std::u32string clip;
};

// An event that is one key stroke: the key, and what the model makes of it.
struct KeyStroke {
    EventKind kind;
    window_test::Keystroke key;
    const char* name;
    void (*model)(WindowModel&);
};

// nullptr for the events that are more than a key: typing, clicks, pastes, switching programs.
const KeyStroke* KeyStrokeOf(EventKind kind);

// What the model makes of the event.
void ApplyTo(WindowModel& model, const Event& event);

// Does the event to the real window.
void ApplyTo(window_test::WindowDriver& window, const Event& event);

// One line that says what the event was, for a failure's replay list.
std::string Describe(const Event& event);

class EventSource {
public:
    // longestPaste caps the length of a pasted text, and a character above highestCharacter is
    // typed or pasted as 'x', both without changing the stream's draws, so that a slow or
    // fragile toolkit can run the same users with shorter pastes and only the text it can lay
    // out.
    explicit EventSource(std::uint64_t seed, std::uint64_t longestPaste = 100000,
                         char32_t highestCharacter = 0x10FFFF)
        : random_(seed), longestPaste_(longestPaste), highestCharacter_(highestCharacter) {}
    Event Next();

private:
    // 0..n-1; the engine's output is fixed by the standard, unlike its distributions'.
    std::uint64_t Below(std::uint64_t n) { return random_() % n; }
    char32_t Character();
    std::u32string Clip();

    std::mt19937_64 random_;
    std::uint64_t longestPaste_;
    char32_t highestCharacter_;
};

} // namespace model
