// A form described as data: every control with its kind, place, size, texts, settings, tab
// order and the names of the handlers its events run. Any backend builds a form from it; the
// window's code never creates controls one by one.
#pragma once

#include <string>
#include <vector>

namespace forms {

// RadioItem is never written in a description: the form makes one per item of a radio group.
enum class ControlKind { Label, StaticText, Edit, Button, RadioGroup, RadioItem };

// Every member has a default, so that a description names only what it sets
// ({.name = ..., .kind = ..., ...}).
struct ControlDescription {
    std::string name{};
    ControlKind kind = ControlKind::Label;
    int left = 0; // client-area pixels
    int top = 0;
    int width = 0; // labels and static texts size themselves to their text instead
    int height = 0;
    std::string text{}; // caption of a label, static text, button or radio group; an edit's text
    std::vector<std::string> items{}; // the items of a radio group, top to bottom
    int itemIndex = -1;               // the selected item of a radio group, -1 for none
    int fontHeight = 0;               // character height in pixels, negative as stored; 0 = the form's font
    bool enabled = true;
    int maxLength = 0;            // what the user may type or paste into an edit; 0 = no limit
    bool digits = false;          // an edit for digits: a phone offers its numeric keyboard
    int tabOrder = -1;            // position among the windowed controls; -1 for a label (no window)
    std::string accessibleName{}; // what a screen reader announces; empty = the caption
    std::string onClick{};        // handler names, looked up in the form's handler table
    std::string onExit{};
};

enum class BorderIcon { SystemMenu = 1, Minimize = 2, Maximize = 4 };

// A colour named by its role on the desktop, never by a value: each backend takes it from its
// platform's palette, so the window follows a light, dark or high-contrast theme and every
// text keeps its contrast.
enum class SystemColour {
    Window,     // the platform's own window background
    ButtonFace, // the face of push buttons, which dialog windows also wear
};

struct FormDescription {
    std::string className; // the name the description is stored under
    std::string caption;
    int left = 0; // outer place, used only when the form is not centred
    int top = 0;
    int width = 0; // outer size, frame and title bar included
    int height = 0;
    int borderIcons = static_cast<int>(BorderIcon::SystemMenu) | static_cast<int>(BorderIcon::Minimize) |
                      static_cast<int>(BorderIcon::Maximize);
    bool centreOnDesktop = true;
    bool keyPreview = false;
    std::string fontName; // a backend that lacks the family falls back to a sans-serif one
    int fontHeight = 0;   // character height in pixels, negative as stored; 0 = the platform's
    SystemColour colour = SystemColour::Window;
    // The application icon as XPM image data, built into the program; nullptr for none.
    const char* const* iconXpm = nullptr;
    // The name under which the desktop knows the program (its desktop entry's name without
    // ".desktop"), so that it matches the window to its menu entry and icon; empty for none.
    std::string applicationId;
    std::string onActivate; // handler names
    std::string onKeyPress;
    std::vector<ControlDescription> controls; // in the order they are stored
};

// The radio item the form makes for the item of that index of a radio group: its name, text,
// font and place in the group's tab order.
inline ControlDescription ItemDescription(const ControlDescription& group, int index) {
    ControlDescription item;
    item.name = group.name + "[" + std::to_string(index) + "]";
    item.kind = ControlKind::RadioItem;
    item.text = group.items[static_cast<std::size_t>(index)];
    item.fontHeight = group.fontHeight;
    item.tabOrder = index;
    return item;
}

} // namespace forms
