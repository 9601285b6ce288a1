/*
 * Builds the support report as a list of lines: a header with date, application and database, then
 * the error text and the INI contents, each split on CR, LF or CRLF and framed by dashed rules.
 */
#include "logic/DbErrorReport.h"

namespace tv::vdx {

QStringList DbErrorReport::splitLines(const QString& text)
{
    QStringList lines;
    QString current;
    bool open = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(current);
            current.clear();
            open = false;
            // CRLF counts as one line end: "a\r\nb" gives two lines, while "a\n\nb" gives three
            // with an empty middle one.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            current += c;
            open = true;
        }
    }
    // A text ending in a line break adds no empty line; "a\n" gives only "a".
    if (open)
        lines.append(current);
    return lines;
}

QStringList DbErrorReport::lines() const
{
    const QString rule(43, u'-');
    QStringList out;
    out << QStringLiteral("Raport o błędnym połączeniu wygenerowany ") +
               date.toString(QStringLiteral("yyyy-MM-dd"))
        << QStringLiteral("Aplikacja: ") + applicationPath
        << QStringLiteral("Aplikacja usiłowała podłączyć się do bazy ") + database << rule
        << QStringLiteral("Kod błędu:") << rule;
    out << splitLines(errorText);
    out << rule << QStringLiteral("plik ini: ") + iniLabel;
    out << splitLines(iniText);
    return out;
}

} // namespace tv::vdx
