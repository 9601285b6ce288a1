/*
 * Draws parsed markup as word-wrapped runs. setHtml parses once into tokens. layoutRuns walks
 * those tokens through LineLayout each time it is needed, for sizing, painting and click
 * hit-testing. All three use the same width, so a click falls on the run that was painted there.
 * Images come from a separate list and are sized by index.
 */
#include "HtmlLabel.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace tv::ui {

namespace {

constexpr int kDefaultImageSide = 16;

// Words with the blanks that follow them, so wrapping keeps the spacing.
QStringList splitWords(const QString& text)
{
    // For example "ab  cd" gives "ab  " and "cd". Tabs become spaces and line breaks in the source
    // are dropped, since only <br> breaks lines.
    QStringList words;
    QString current;
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\r')
            continue;
        const bool blank = c == u' ' || c == u'\t';
        // A new word starts at the first non-blank after blanks.
        if (!blank && !current.isEmpty() && current.back() == u' ') {
            words.append(current);
            current.clear();
        }
        current += blank ? QChar(u' ') : c;
    }
    if (!current.isEmpty())
        words.append(current);
    return words;
}

// Keeps a pen position and the runs placed so far. Words and images move the pen right, and
// newLine moves it down by one fixed line height.
class LineLayout
{
public:
    LineLayout(int width, int lineHeight) : m_width(width), m_lineHeight(lineHeight) {}

    void newLine()
    {
        m_x = 0;
        m_y += m_lineHeight;
    }
    void indent(int x) { m_x = x; }

    void addWord(const QString& word, const HtmlToken& style, const QFontMetrics& fm)
    {
        QString text = word;
        int advance = fm.horizontalAdvance(text);
        // The fit is tested without the trailing blanks, so spacing may overhang the edge. A word
        // wider than the whole width stays on an empty line.
        if (m_x > 0 && m_x + fm.horizontalAdvance(word.trimmed()) > m_width)
            newLine();
        // Blanks that would begin a line are dropped, and a word that was only blanks adds
        // nothing.
        if (m_x == 0) {
            while (text.startsWith(u' '))
                text.remove(0, 1);
            advance = fm.horizontalAdvance(text);
            if (text.isEmpty())
                return;
        }
        HtmlLabel::Run* last = m_runs.isEmpty() ? nullptr : &m_runs.last();
        // Text joins the previous run when the style matches and it continues on the same line.
        // QRect::right() is left + width - 1, hence the + 1.
        if (last && last->image < 0 && last->bold == style.bold && last->colour == style.colour &&
            last->link == style.link && last->rect.top() == m_y && last->rect.right() + 1 == m_x) {
            last->text += text;
            last->rect.setWidth(last->rect.width() + advance);
        } else {
            m_runs.append(
                {text, QRect(m_x, m_y, advance, m_lineHeight), style.bold, style.colour, -1, style.link});
        }
        m_x += advance;
    }

    void addImage(int index, QSize size)
    {
        if (m_x > 0 && m_x + size.width() > m_width)
            newLine();
        // An image run has no text, no colour and no link, so it is never clickable.
        m_runs.append({{}, QRect(QPoint(m_x, m_y), size), false, {}, index});
        m_x += size.width();
    }

    QList<HtmlLabel::Run> runs() const { return m_runs; }

private:
    int m_width = 0;
    int m_lineHeight = 0;
    int m_x = 0;
    int m_y = 0;
    QList<HtmlLabel::Run> m_runs;
};

} // namespace

HtmlLabel::HtmlLabel(QWidget* parent) : QWidget(parent)
{
    // Height for width lets layouts give the label as many lines as its wrapping needs.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void HtmlLabel::setHtml(const QString& html)
{
    m_html = html;
    m_tokens = parseHtmlMarkup(html);
    updateGeometry();
    update();
}

void HtmlLabel::setImages(const QList<QPixmap>& images)
{
    m_images = images;
    updateGeometry();
    update();
}

QSize HtmlLabel::imageSize(int index) const
{
    // The device-independent size is used so that a high-DPI pixmap takes its logical size. A
    // missing or null image reserves 16×16.
    if (index >= 0 && index < m_images.size() && !m_images.at(index).isNull())
        return m_images.at(index).deviceIndependentSize().toSize();
    return {kDefaultImageSide, kDefaultImageSide};
}

QList<HtmlLabel::Run> HtmlLabel::layoutRuns(int width) const
{
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetrics normal(font());
    const QFontMetrics bold(boldFont);
    // One line height fits both fonts, so bold and normal runs on a line share a baseline band.
    LineLayout layout(width, qMax(normal.height(), bold.height()));
    for (const HtmlToken& token : m_tokens) {
        switch (token.kind) {
        case HtmlToken::Kind::Break:
            layout.newLine();
            break;
        case HtmlToken::Kind::Indent:
            layout.indent(token.value);
            break;
        case HtmlToken::Kind::Image:
            layout.addImage(token.value, imageSize(token.value));
            break;
        case HtmlToken::Kind::Text:
            for (const QString& word : splitWords(token.text))
                layout.addWord(word, token, token.bold ? bold : normal);
            break;
        }
    }
    return layout.runs();
}

int HtmlLabel::heightForWidth(int width) const
{
    int bottom = 0;
    // The height is the lowest run's bottom edge, which is 0 for empty markup.
    for (const Run& run : layoutRuns(width))
        bottom = qMax(bottom, run.rect.bottom() + 1);
    return bottom;
}

QSize HtmlLabel::sizeHint() const
{
    // The width is at least 200 so that an unsized label still suggests a usable shape.
    const int width = qMax(200, QWidget::width());
    return {width, heightForWidth(width)};
}

void HtmlLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QFont boldFont = font();
    boldFont.setBold(true);
    for (const Run& run : layoutRuns(width())) {
        if (run.image >= 0) {
            // An index past the image list leaves the reserved square blank.
            if (run.image < m_images.size())
                painter.drawPixmap(run.rect.topLeft(), m_images.at(run.image));
            continue;
        }
        QFont runFont = run.bold ? boldFont : font();
        // Link text is underlined. A colour set by <font> still wins over the palette's link
        // colour.
        runFont.setUnderline(!run.link.isEmpty());
        painter.setFont(runFont);
        const QColor plain =
            run.link.isEmpty() ? palette().color(foregroundRole()) : palette().color(QPalette::Link);
        painter.setPen(run.colour.isValid() ? run.colour : plain);
        painter.drawText(run.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, run.text);
    }
}

void HtmlLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        for (const Run& run : layoutRuns(width())) {
            // The layout is recomputed at the current width, so clicks match what paintEvent drew.
            // The first link run under the pointer is taken.
            if (!run.link.isEmpty() && run.rect.contains(event->position().toPoint())) {
                Q_EMIT linkActivated(run.link);
                return;
            }
        }
    }
    // Other buttons and clicks off links go on to the base class.
    QWidget::mouseReleaseEvent(event);
}

} // namespace tv::ui
