// The page elements of one form, created as its plan lays them out (page_plan.h), with their
// style rules; where the screen holds the form, each control stands at its place in CSS pixels.
// It reports to the form what the user does (keys in the capture phase, before the focused
// element sees them; mouse presses; focus arriving; the page becoming active; clicks) and keeps
// the handles of the elements it created for each control. It decides nothing about focus, keys
// or events; the form does.
#pragma once

#include "form.h"
#include "page_plan.h"

#include <emscripten/val.h>

#include <map>
#include <string>

namespace forms::web {

class FormPage {
public:
    FormPage(TForm& form, emscripten::val mount);
    ~FormPage();
    FormPage(const FormPage&) = delete;
    FormPage& operator=(const FormPage&) = delete;

    // The element that carries the control's state: the input of an edit or radio item, the
    // button, the fieldset of a group, the span of a label.
    emscripten::val ElementOf(const TControl& control) const { return elements_.at(&control).state; }
    // What the user reads as the control's text, and where the program writes it.
    emscripten::val TextElementOf(const TControl& control) const { return elements_.at(&control).text; }
    // The element that shows or hides the control (a radio item's label with its input).
    emscripten::val BoxOf(const TControl& control) const { return elements_.at(&control).box; }

    void Show();
    int ItemIndex(const TControl& group) const { return elements_.at(&group).itemIndex; }
    void SetItemIndex(const TControl& group, int index);

    // One DOM event from the listeners this page added; an event of another page is left alone.
    void Handle(const emscripten::val& event);

private:
    struct ControlElements {
        emscripten::val state = emscripten::val::undefined();
        emscripten::val text = emscripten::val::undefined();
        emscripten::val box = emscripten::val::undefined();
        int itemIndex = -1; // a radio group's, as the page shows it
    };

    emscripten::val Create(const PageElement& plan);
    void FitLayout();
    TControl* ControlOf(emscripten::val element) const;
    void KeyDown(const emscripten::val& event);
    void MouseDown(const emscripten::val& event);
    void MouseUp(const emscripten::val& event);
    bool PressIsTheBrowsers(const TControl* control) const;
    void Click(TControl& control);
    void PageFocused();

    TForm& form_;
    emscripten::val document_;
    emscripten::val window_;
    emscripten::val frame_;       // the heading and the box
    emscripten::val root_;        // the box the controls stand in
    emscripten::val sheet_;       // the controls' places and sizes
    emscripten::val fixedLayout_; // whether the screen holds the form at its size
    std::map<const TControl*, ControlElements> elements_;
    bool shown_ = false;
};

// Text as HTML, in an element or in a quoted attribute.
std::string Html(const std::string& text);

// Sends a DOM event to the page it belongs to; the one listener every page registers.
void DispatchEvent(emscripten::val event);

} // namespace forms::web
