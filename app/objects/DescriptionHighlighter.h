#pragma once

#include <QFont>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QPlainTextEdit;

namespace tv::app {

// Colours descriptions by the markings the memo commands insert: "//" to
// the end of the line and {...} blue bold, numbers red bold, "..." blue,
// symbols red, ^...^ on yellow, #...# maroon bold.
class DescriptionHighlighter final : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit DescriptionHighlighter(QTextDocument* document);

    // Courier New 10 points and a fresh styler on the memo's document.
    static DescriptionHighlighter* attach(QPlainTextEdit* memo);
    static QFont memoFont(int points = 10);
    static bool isSymbol(QChar c);

protected:
    void highlightBlock(const QString& text) override;

private:
    // Index of the closing mark after from, or -1.
    static qsizetype closing(const QString& text, qsizetype from, QChar mark);

    QTextCharFormat m_blueBold;
    QTextCharFormat m_number;
    QTextCharFormat m_quoted;
    QTextCharFormat m_symbol;
    QTextCharFormat m_marked;
    QTextCharFormat m_hashed;
};

} // namespace tv::app
