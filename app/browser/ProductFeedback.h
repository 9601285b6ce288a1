#pragma once

#include <QObject>
#include <QString>

class QDialog;
class QLabel;

namespace tv::app {

class ProductBrowser;

// The main window's status line: says what a command did that the list
// cannot show (a quick search without hits, a new product the filters
// hide). Emptied by the next re-read of the list.
class ProductFeedback final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProductFeedback)

public:
    // Adds the line at the bottom of the window's layout.
    ProductFeedback(QDialog& window, ProductBrowser& browser);

    static QString noHits(const QString& code);
    static QString hiddenByFilters(const QString& name);

    void say(const QString& text);
    QString text() const;

private:
    QLabel* m_line = nullptr;
};

} // namespace tv::app
