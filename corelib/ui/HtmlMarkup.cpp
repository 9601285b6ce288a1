/*
 * Reads the small markup into a flat token list. Text between tags becomes Text tokens stamped
 * with the current style. The style comes from a bold depth counter, a colour stack and the
 * current link. Recognised tags change that state or add Break, Indent or Image tokens. Other tags
 * are skipped while their surrounding text is kept.
 */
#include "HtmlMarkup.h"

#include "look/WinColour.h"

#include <QRegularExpression>
#include <vector>

using namespace Qt::StringLiterals;

namespace tv::ui {

namespace {

QString decodeEntities(QString text)
{
    text.replace(u"&nbsp;"_s, QString(QChar(0xA0)));
    text.replace(u"&lt;"_s, u"<"_s);
    text.replace(u"&gt;"_s, u">"_s);
    text.replace(u"&quot;"_s, u"\""_s);
    // &amp; is replaced last, so "&amp;lt;" ends as "&lt;" and is not decoded twice.
    text.replace(u"&amp;"_s, u"&"_s);
    return text;
}

QString attribute(const QString& tagBody, const QString& name)
{
    // Accepts double-quoted, single-quoted and unquoted values. The first attribute whose name
    // matches, ignoring case, wins.
    static const QRegularExpression re(u"([A-Za-z]+)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"_s);
    for (auto it = re.globalMatch(tagBody); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1).compare(name, Qt::CaseInsensitive) == 0) {
            // Only one of groups 2..4 takes part in a match, depending on the quoting.
            for (int i = 2; i <= 4; ++i)
                if (m.capturedStart(i) >= 0)
                    return m.captured(i);
        }
    }
    return {};
}

// "x" by name, or the value the information texts give without a name
// (<ind ="200">).
int indentValue(const QString& tagBody)
{
    const QString named = attribute(tagBody, u"x"_s);
    if (!named.isEmpty())
        return named.toInt();
    // For the body ind ="200", attribute finds no "x", and this pattern takes 200 from the first
    // name=value pair. With no digits the answer is 0.
    static const QRegularExpression bare(u"^\\s*\\w+\\s*=\\s*\"?(\\d+)"_s);
    return bare.match(tagBody).captured(1).toInt();
}

} // namespace

QColor markupColour(const QString& value)
{
    const QString v = value.trimmed();
    // "cl" names go only to the look's table, and an unknown one is invalid rather than passed to
    // QColor.
    if (v.startsWith(u"cl", Qt::CaseInsensitive)) {
        if (const auto named = look::colourFromName(v))
            return *named;
        return {};
    }
    // QColor::fromString takes #RRGGBB and standard colour names, and answers invalid otherwise.
    return QColor::fromString(v);
}

QList<HtmlToken> parseHtmlMarkup(const QString& html)
{
    QList<HtmlToken> tokens;
    // Bold nests by count, colours by stack, and links do not nest.
    int boldDepth = 0;
    std::vector<QColor> colours;
    QString link;
    const auto style = [&](HtmlToken t) {
        t.bold = boldDepth > 0;
        t.link = link;
        if (!colours.empty())
            t.colour = colours.back();
        return t;
    };

    int pos = 0;
    while (pos < html.size()) {
        const int open = html.indexOf(u'<', pos);
        // A '<' with no '>' after it is kept as text together with the rest of the input.
        const int close = open < 0 ? -1 : html.indexOf(u'>', open);
        const int textEnd = close < 0 ? int(html.size()) : open;
        if (textEnd > pos) {
            HtmlToken t;
            t.text = decodeEntities(html.mid(pos, textEnd - pos));
            tokens.append(style(t));
        }
        if (close < 0)
            break;
        const QString body = html.mid(open + 1, close - open - 1).trimmed();
        pos = close + 1;
        const bool closing = body.startsWith(u'/');
        // The tag name is the first word, lower-cased with slashes removed, so "<br/>" and "<BR>"
        // both give "br".
        const QString name = body.mid(closing ? 1 : 0).section(u' ', 0, 0).toLower().remove(u'/');

        if (name == u"b") {
            // Extra closing </b> tags never push the depth below zero.
            boldDepth = closing ? qMax(0, boldDepth - 1) : boldDepth + 1;
        } else if (name == u"font") {
            if (closing) {
                if (!colours.empty())
                    colours.pop_back();
            } else {
                const QColor c = markupColour(attribute(body, u"color"_s));
                // A <font> without a usable colour repeats the enclosing one, so each </font>
                // still pops exactly its own entry.
                colours.push_back(c.isValid() ? c : (colours.empty() ? QColor() : colours.back()));
            }
        } else if (name == u"a") {
            link = closing ? QString() : attribute(body, u"href"_s);
        } else if (name == u"br" && !closing) {
            tokens.append(style(HtmlToken{HtmlToken::Kind::Break}));
        } else if (name == u"ind" && !closing) {
            HtmlToken t{HtmlToken::Kind::Indent};
            t.value = qMax(0, indentValue(body));
            tokens.append(style(t));
        } else if (name == u"img" && !closing) {
            const QString src = attribute(body, u"src"_s);
            bool ok = false;
            // Only "idx:N" with N zero or more makes an image. Any other src is dropped.
            const int index = src.startsWith(u"idx:", Qt::CaseInsensitive) ? src.mid(4).toInt(&ok) : -1;
            if (ok && index >= 0) {
                HtmlToken t{HtmlToken::Kind::Image};
                t.value = index;
                tokens.append(style(t));
            }
        }
    }
    return tokens;
}

} // namespace tv::ui
