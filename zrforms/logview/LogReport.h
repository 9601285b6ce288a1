#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;
class QTextDocument;

namespace tv::db {
class BrowseDataset;
}

namespace tv::zrforms {

// The printed log: a bold title line, then a framed table of time, user and
// event, one line per row in the list's order, on A4.
class LogReport final
{
public:
    struct Row
    {
        QString time;
        QString user;
        QString event;
    };

    LogReport(QString title, QList<Row> rows);
    // Every row of the dataset as the grid shows it.
    static QList<Row> rowsOf(const db::BrowseDataset& dataset);

    const QList<Row>& rows() const { return m_rows; }
    std::unique_ptr<QTextDocument> document() const;
    void print(QPrinter& printer) const;

private:
    QString m_title;
    QList<Row> m_rows;
};

} // namespace tv::zrforms
