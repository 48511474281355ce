#include "model_texts.h"

namespace model {

namespace {

bool IsDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool IsAsciiLetter(QChar c) {
    return c.unicode() >= u'A' && c.unicode() <= u'Z';
}

QChar AsciiUpper(QChar c) {
    return c.unicode() >= u'a' && c.unicode() <= u'z' ? QChar(c.unicode() - u'a' + u'A') : c;
}

int Remainder97(int remainder, int digit) {
    return (remainder * 10 + digit) % 97;
}

} // namespace

QString LettersAndDigits(const QString& text) {
    QString kept;
    for (const QChar c : text) {
        const QChar upper = AsciiUpper(c);
        if (IsDigit(upper) || IsAsciiLetter(upper)) {
            kept.append(upper);
        }
    }
    return kept;
}

QString Digits(const QString& text) {
    QString kept;
    for (const QChar c : text) {
        if (IsDigit(c)) {
            kept.append(c);
        }
    }
    return kept;
}

QString Trimmed(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first].unicode() < 33) {
        ++first;
    }
    while (end > first && text[end - 1].unicode() < 33) {
        --end;
    }
    return text.mid(first, end - first);
}

QString NormalisedClassifier(const QString& text, int width, bool fillOnRight) {
    const QString digits = Digits(Trimmed(text));
    if (digits.size() >= width) {
        return fillOnRight ? digits.left(width) : digits.right(width);
    }
    const QString fill(width - digits.size(), u'0');
    return fillOnRight ? digits + fill : fill + digits;
}

QString ControlNumber(const QString& data) {
    int r = 0;
    for (const QChar c : LettersAndDigits(data)) {
        if (IsDigit(c)) {
            r = Remainder97(r, c.unicode() - u'0');
        } else {
            const int value = c.unicode() - u'A' + 10; // 'A' is 10, 'Z' 35: always two digits
            r = Remainder97(Remainder97(r, value / 10), value % 10);
        }
    }
    r = Remainder97(Remainder97(r, 0), 0); // the two places the control digits will take
    const int control = 98 - r;
    return QString::number(control).rightJustified(2, u'0');
}

} // namespace model
