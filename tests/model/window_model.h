// What the calculator window should show after each thing the user does, worked out from the
// window's documented behaviour alone (never from its code): the mode, every field's text,
// which controls are enabled, which one has the focus, and the selection in the focused field
// wherever the next typed character depends on it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace model {

// The controls a user can aim at: the edit fields first, then the button and the two items of
// the mode group.
enum class Control { Epod, Edit1, Epb, Ebk, Eek, Epek, Eiz, Efun, Button, Item0, Item1 };
inline constexpr int kControls = 11;
inline constexpr int kEdits = 8;

// The control's object name in the window.
const char* NameOf(Control control);
bool IsEdit(Control control);

// A selection in an edit, counted in characters: [start, start + length); the caret alone
// when length is 0.
struct Selection {
    int start = 0;
    int length = 0;
    int caret = 0;
};

struct WindowState {
    std::array<std::u32string, kEdits> texts; // by Control, edits only
    std::array<bool, kControls> enabled{};    // by Control
    int itemIndex = 0;                        // the selected item of the mode group
    std::string focus;                        // name of the focused control; empty for none
    std::optional<Selection> selection;       // of the focused edit, where the model knows it
};

// How often the random user reached the behaviours worth reaching, so that a run shows it
// went where it should.
struct Reached {
    long computes = 0;
    long modeChanges = 0;
    long normalisedOnLeaving = 0; // a classifier field whose text changed as the focus left it
    long refusedByWidth = 0;      // typed or pasted characters a full classifier field refused
    long longestEntry = 0;        // the longest text epod held
};

class WindowModel {
public:
    // The window once it has become active for the first time: ordinary mode, all empty.
    WindowModel();

    const WindowState& State() const { return state_; }
    const Reached& Counts() const { return reached_; }

    void Type(char32_t c); // a character key; a blank comes from the space bar
    void Backspace();
    void Enter(bool modified); // modified: Shift held
    void Tab(bool backward);
    void Escape() {}                        // presses nothing, types nothing
    void Arrow(bool forward);               // Right and Down forward, Left and Up backward
    void Press(Control target);             // a mouse click
    void Paste(const std::u32string& clip); // Ctrl+V
    void Reactivated() {}                   // another program had the activation: nothing moves

    // Where a click or an arrow key puts the caret inside a field is the toolkit's choice;
    // after such an event the model takes the window's selection over.
    bool KnowsSelection() const { return state_.selection.has_value(); }
    void AdoptSelection(const Selection& selection) { state_.selection = selection; }

private:
    bool ClassifierMode() const { return state_.itemIndex != 0; }
    std::u32string& Text(Control c) { return state_.texts[static_cast<std::size_t>(c)]; }
    void SetEnabled(Control c, bool on) { state_.enabled[static_cast<std::size_t>(c)] = on; }
    // The focus moves to target: the classifier field it leaves is normalised, and an edit
    // entered other than by the mouse has its whole text selected.
    void MoveFocus(Control target, bool byMouse = false);
    void MoveOn(bool forward);
    void ModeSetUp();
    void Compute();
    void Normalise(Control field);
    void ReplaceSelection(const std::u32string& inserted);

    WindowState state_;
    Reached reached_;
    Control focus_ = Control::Epod;
};

// What differs between the expected and the actual state, one line each; empty when they agree.
std::vector<std::string> Differences(const WindowState& expected, const WindowState& actual);

} // namespace model
