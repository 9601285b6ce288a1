#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace tv::vdx {

// Colours INI text the way the editor always has: section headers maroon,
// "=" and numbers in values red, comment lines grey italic; keys and other
// text keep the editor's own colour.
class IniHighlighter final : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit IniHighlighter(QTextDocument* document);

    static QColor sectionColour();
    static QColor symbolColour();

protected:
    void highlightBlock(const QString& text) override;

private:
    void highlightValue(const QString& text, qsizetype from);

    QTextCharFormat m_section;
    QTextCharFormat m_symbol;
    QTextCharFormat m_comment;
};

} // namespace tv::vdx
