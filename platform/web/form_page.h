// The page elements of one form: a heading with the caption and a box holding each control as
// the browser's own element (<input>, <button>, a <fieldset> of radio inputs, text spans), in
// reading order (page_layout.h), with the control's name as the element's id; where the screen
// holds the form, each stands at its place in CSS pixels. It reports to the form
// what the user does (keys in the capture phase, before the focused element sees them; mouse
// presses; focus arriving; the page becoming active; clicks) and keeps the map between
// controls and elements. It decides nothing about focus, keys or events; the form does.
#pragma once

#include "form.h"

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
    emscripten::val ElementOf(const TControl& control) const { return elements_.at(&control); }
    // What the user reads as the control's text, and where the program writes it.
    emscripten::val TextElementOf(const TControl& control) const { return texts_.at(&control); }
    // The element that shows or hides the control (a radio item's label with its input).
    emscripten::val BoxOf(const TControl& control) const { return boxes_.at(&control); }

    void Show();
    int ItemIndex(const TControl& group) const { return itemIndex_.at(&group); }
    void SetItemIndex(const TControl& group, int index);

    // One DOM event from the listeners this page added; an event of another page is left alone.
    void Handle(const emscripten::val& event);

private:
    void Build(std::string& html, std::string& css);
    void ControlMarkup(std::string& html, const TControl& control, const std::string& captions) const;
    void Adopt(const TControl& control);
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
    int formWidth_ = 0;
    std::map<const TControl*, emscripten::val> elements_;
    std::map<const TControl*, emscripten::val> texts_;
    std::map<const TControl*, emscripten::val> boxes_;
    std::map<const TControl*, int> itemIndex_;
    bool shown_ = false;
};

// Text as HTML, in an element or in a quoted attribute.
std::string Html(const std::string& text);

// Sends a DOM event to the page it belongs to; the one listener every page registers.
void DispatchEvent(emscripten::val event);

} // namespace forms::web
