// Texts cross between the form layer (UTF-8 std::string) and Qt (QString) only here.
#pragma once

#include <QString>

#include <string>

namespace forms::qt {

inline QString ToQt(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQt(const QString& text) {
    return text.toUtf8().toStdString();
}

// A caption for a widget that reads '&' as the mark of a keyboard accelerator: our captions
// mark none, so an '&' in them stands for itself.
inline QString ToQtCaption(const std::string& text) {
    return ToQt(text).replace(u'&', QStringLiteral("&&"));
}

inline std::string FromQtCaption(const QString& text) {
    return FromQt(QString(text).replace(QStringLiteral("&&"), QStringLiteral("&")));
}

} // namespace forms::qt
