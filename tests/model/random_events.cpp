#include "random_events.h"

#include "model_texts.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>

namespace model {

namespace {

using window_test::Keystroke;

constexpr KeyStroke kKeyStrokes[] = {
    {EventKind::Backspace, Keystroke::Backspace, "Backspace", [](WindowModel& m) { m.Backspace(); }},
    {EventKind::Enter, Keystroke::Return, "Enter", [](WindowModel& m) { m.Enter(false); }},
    {EventKind::KeypadEnter, Keystroke::KeypadEnter, "keypad Enter", [](WindowModel& m) { m.Enter(false); }},
    {EventKind::ShiftEnter, Keystroke::ShiftReturn, "Shift+Enter", [](WindowModel& m) { m.Enter(true); }},
    {EventKind::Tab, Keystroke::Tab, "Tab", [](WindowModel& m) { m.Tab(false); }},
    {EventKind::ShiftTab, Keystroke::ShiftTab, "Shift+Tab", [](WindowModel& m) { m.Tab(true); }},
    {EventKind::Escape, Keystroke::Escape, "Escape", [](WindowModel& m) { m.Escape(); }},
    {EventKind::Left, Keystroke::Left, "Left", [](WindowModel& m) { m.Arrow(false); }},
    {EventKind::Right, Keystroke::Right, "Right", [](WindowModel& m) { m.Arrow(true); }},
    {EventKind::Up, Keystroke::Up, "Up", [](WindowModel& m) { m.Arrow(false); }},
    {EventKind::Down, Keystroke::Down, "Down", [](WindowModel& m) { m.Arrow(true); }},
};

// How often the random user does what, out of 1000.
constexpr std::pair<EventKind, int> kWeights[] = {
    {EventKind::Type, 430},       {EventKind::Backspace, 40},  {EventKind::Enter, 80},
    {EventKind::KeypadEnter, 10}, {EventKind::ShiftEnter, 30}, {EventKind::Tab, 60},
    {EventKind::ShiftTab, 40},    {EventKind::Escape, 15},     {EventKind::Left, 10},
    {EventKind::Right, 10},       {EventKind::Up, 10},         {EventKind::Down, 10},
    {EventKind::Press, 200},      {EventKind::Paste, 50},      {EventKind::Deactivate, 5},
};

// The button most, each field and each item about equally, the never-enabled fields less.
constexpr Control kTargets[] = {Control::Button, Control::Button, Control::Button, Control::Item0,
                                Control::Item1,  Control::Epod,   Control::Epod,   Control::Ebk,
                                Control::Eek,    Control::Epek,   Control::Eiz,    Control::Efun,
                                Control::Epb,    Control::Edit1};

// Digits most of all (the classifier fields want them), letters of both cases, the blank,
// punctuation, and characters that a careless cleaning would keep or turn into ASCII: accented
// Latin, dotless i and long s (whose Unicode upper cases are I and S), the Kelvin and Angstrom
// signs, a ligature, other scripts, other digits, the no-break space. Weights out of 100.
constexpr std::pair<std::u32string_view, int> kPools[] = {
    {U"0123456789", 35},
    {U"abcdefghijklmnopqrstuvwxyz", 15},
    {U"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 10},
    {U" ", 8},
    {U"-/.,;:!?'\"()[]{}@#$%^&*_+=<>|\\~`", 10},
    {U"čćžšđČĆŽŠĐéèàâüöäÄÖÜßñÑçøåÅœÿıſ", 10},
    {U"абвгджзЂЉЊЋЏшщыюяαβγΩλאבגابت中文字한국日本語"
     U"０１２９٠١٣۴²³½ＡＺｚ\u212A\u212B\uFB01\u00A0…€",
     12},
};

// U+ and four hex digits (more outside the Basic Multilingual Plane).
std::string CodePoint(char32_t c) {
    char code[16];
    std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(c));
    return code;
}

std::string Quoted(std::u32string_view text) {
    std::string quoted;
    for (const char32_t c : text) {
        if (c < 32 || c > 126) {
            quoted += "\\u" + CodePoint(c);
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted;
}

} // namespace

const KeyStroke* KeyStrokeOf(EventKind kind) {
    for (const KeyStroke& stroke : kKeyStrokes) {
        if (stroke.kind == kind) {
            return &stroke;
        }
    }
    return nullptr;
}

void ApplyTo(WindowModel& model, const Event& e) {
    if (const KeyStroke* stroke = KeyStrokeOf(e.kind)) {
        stroke->model(model);
        return;
    }
    switch (e.kind) {
    case EventKind::Type:
        model.Type(e.character);
        break;
    case EventKind::Press:
        model.Press(e.target);
        break;
    case EventKind::Paste:
        model.Paste(e.clip);
        break;
    default: // Deactivate
        model.Reactivated();
        break;
    }
}

void ApplyTo(window_test::WindowDriver& window, const Event& e) {
    if (const KeyStroke* stroke = KeyStrokeOf(e.kind)) {
        window.Press(stroke->key);
        return;
    }
    switch (e.kind) {
    case EventKind::Type:
        window.Type(ToUtf8(std::u32string(1, e.character)));
        break;
    case EventKind::Press:
        window.MouseDown(NameOf(e.target), window_test::MouseButton::Primary);
        window.MouseUp(NameOf(e.target), window_test::MouseButton::Primary);
        break;
    case EventKind::Paste:
        window.SetClipboard(ToUtf8(e.clip));
        window.Press(Keystroke::Paste);
        break;
    default: // Deactivate
        window.DeactivateAndReactivate();
        break;
    }
}

char32_t EventSource::Character() {
    std::uint64_t roll = Below(100);
    for (const auto& [pool, weight] : kPools) {
        if (roll < static_cast<std::uint64_t>(weight)) {
            const char32_t c = pool[Below(pool.size())];
            return c <= highestCharacter_ ? c : U'x';
        }
        roll -= static_cast<std::uint64_t>(weight);
    }
    return U'0';
}

std::u32string EventSource::Clip() {
    // Mostly short texts; now and then a long one, and rarely one of up to about 100 KB.
    const std::uint64_t roll = Below(1000);
    const std::uint64_t length = roll < 700   ? 1 + Below(24)
                                 : roll < 995 ? 25 + Below(400)
                                              : 20000 + Below(80000);
    std::u32string clip;
    clip.reserve(length);
    for (std::uint64_t i = 0; i < length; ++i) {
        // A tab is a blank too, and only a paste can put one into a field.
        clip += Below(50) == 0 ? U'\t' : Character();
    }
    clip.resize(std::min<std::size_t>(clip.size(), longestPaste_));
    return clip;
}

Event EventSource::Next() {
    Event e;
    std::uint64_t roll = Below(1000);
    for (const auto& [kind, weight] : kWeights) {
        if (roll < static_cast<std::uint64_t>(weight)) {
            e.kind = kind;
            break;
        }
        roll -= static_cast<std::uint64_t>(weight);
    }
    if (e.kind == EventKind::Type) {
        e.character = Character();
    } else if (e.kind == EventKind::Press) {
        e.target = kTargets[Below(std::size(kTargets))];
    } else if (e.kind == EventKind::Paste) {
        e.clip = Clip();
    }
    return e;
}

std::string Describe(const Event& e) {
    if (const KeyStroke* stroke = KeyStrokeOf(e.kind)) {
        return stroke->name;
    }
    switch (e.kind) {
    case EventKind::Type:
        return "type '" + ToUtf8(std::u32string(1, e.character)) + "' (U+" + CodePoint(e.character) + ")";
    case EventKind::Press:
        return std::string("mouse click on ") + NameOf(e.target);
    case EventKind::Paste: {
        constexpr std::size_t kShown = 40;
        return "paste " + std::to_string(e.clip.size()) + " chars: \"" + Quoted(e.clip.substr(0, kShown)) +
               "\"" + (e.clip.size() > kShown ? "..." : "");
    }
    default:
        return "deactivate and reactivate the window";
    }
}

} // namespace model
