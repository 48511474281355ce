#include "random_events.h"

#include <array>
#include <iterator>

namespace model {

namespace {

constexpr KeyStroke kKeyStrokes[] = {
    {EventKind::Backspace, Qt::Key_Backspace, Qt::NoModifier, "Backspace",
     [](WindowModel& m) { m.Backspace(); }},
    {EventKind::Enter, Qt::Key_Return, Qt::NoModifier, "Enter", [](WindowModel& m) { m.Enter(false); }},
    {EventKind::KeypadEnter, Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter",
     [](WindowModel& m) { m.Enter(false); }},
    {EventKind::ShiftEnter, Qt::Key_Return, Qt::ShiftModifier, "Shift+Enter",
     [](WindowModel& m) { m.Enter(true); }},
    {EventKind::Tab, Qt::Key_Tab, Qt::NoModifier, "Tab", [](WindowModel& m) { m.Tab(false); }},
    {EventKind::ShiftTab, Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab",
     [](WindowModel& m) { m.Tab(true); }},
    {EventKind::Escape, Qt::Key_Escape, Qt::NoModifier, "Escape", [](WindowModel& m) { m.Escape(); }},
    {EventKind::Left, Qt::Key_Left, Qt::NoModifier, "Left", [](WindowModel& m) { m.Arrow(false); }},
    {EventKind::Right, Qt::Key_Right, Qt::NoModifier, "Right", [](WindowModel& m) { m.Arrow(true); }},
    {EventKind::Up, Qt::Key_Up, Qt::NoModifier, "Up", [](WindowModel& m) { m.Arrow(false); }},
    {EventKind::Down, Qt::Key_Down, Qt::NoModifier, "Down", [](WindowModel& m) { m.Arrow(true); }},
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
const std::array<std::pair<QString, int>, 7>& Pools() {
    static const std::array<std::pair<QString, int>, 7> pools = {{
        {QStringLiteral("0123456789"), 35},
        {QStringLiteral("abcdefghijklmnopqrstuvwxyz"), 15},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 10},
        {QStringLiteral(" "), 8},
        {QStringLiteral("-/.,;:!?'\"()[]{}@#$%^&*_+=<>|\\~`"), 10},
        {QString::fromUtf16(u"čćžšđČĆŽŠĐéèàâüöäÄÖÜßñÑçøåÅœÿıſ"), 10},
        {QString::fromUtf16(u"абвгджзЂЉЊЋЏшщыюяαβγΩλאבגابت中文字한국日本語"
                            u"０１２９٠١٣۴²³½ＡＺｚ\u212A\u212B\uFB01\u00A0…€"),
         12},
    }};
    return pools;
}

QString Quoted(const QString& text) {
    QString quoted;
    for (const QChar c : text) {
        if (c.unicode() < 32 || c.unicode() > 126) {
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            quoted += c;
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

QChar EventSource::Character() {
    std::uint64_t roll = Below(100);
    for (const auto& [pool, weight] : Pools()) {
        if (roll < static_cast<std::uint64_t>(weight)) {
            return pool[static_cast<qsizetype>(Below(static_cast<std::uint64_t>(pool.size())))];
        }
        roll -= static_cast<std::uint64_t>(weight);
    }
    return u'0';
}

QString EventSource::Clip() {
    // Mostly short texts; now and then a long one, and rarely one of up to about 100 KB.
    const std::uint64_t roll = Below(1000);
    const std::uint64_t length = roll < 700   ? 1 + Below(24)
                                 : roll < 995 ? 25 + Below(400)
                                              : 20000 + Below(80000);
    QString clip;
    clip.reserve(static_cast<qsizetype>(length));
    for (std::uint64_t i = 0; i < length; ++i) {
        // A tab is a blank too, and only a paste can put one into a field.
        clip += Below(50) == 0 ? QChar(u'\t') : Character();
    }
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

QString Describe(const Event& e) {
    if (const KeyStroke* stroke = KeyStrokeOf(e.kind)) {
        return QString::fromLatin1(stroke->name);
    }
    switch (e.kind) {
    case EventKind::Type:
        return QStringLiteral("type '%1' (U+%2)")
            .arg(e.character)
            .arg(e.character.unicode(), 4, 16, QLatin1Char('0'));
    case EventKind::Press:
        return QStringLiteral("mouse click on %1").arg(NameOf(e.target));
    case EventKind::Paste: {
        constexpr qsizetype kShown = 40;
        return QStringLiteral("paste %1 chars: \"%2\"%3")
            .arg(e.clip.size())
            .arg(Quoted(e.clip.left(kShown)), e.clip.size() > kShown ? QStringLiteral("...") : QString());
    }
    default:
        return QStringLiteral("deactivate and reactivate the window");
    }
}

} // namespace model
