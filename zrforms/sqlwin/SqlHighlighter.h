#pragma once

#include <QRegularExpression>
#include <QSyntaxHighlighter>

namespace tv::zrforms {

// SQL colouring: keywords, strings, numbers, comments and :parameters.
class SqlHighlighter final : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit SqlHighlighter(QTextDocument* document);

    static const QStringList& keywords();

protected:
    void highlightBlock(const QString& text) override;

private:
    QRegularExpression m_keyword;
};

} // namespace tv::zrforms
