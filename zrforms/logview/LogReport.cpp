/*
 * Builds and prints a log report. rowsOf copies the CZAS, USR and EV display texts of every
 * dataset row. document() turns the title and rows into an HTML page with one table. print() lays
 * that page out on A4.
 */
#include "logview/LogReport.h"

#include "db/BrowseDataset.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace tv::zrforms {

LogReport::LogReport(QString title, QList<Row> rows) : m_title(std::move(title)), m_rows(std::move(rows)) {}

QList<LogReport::Row> LogReport::rowsOf(const db::BrowseDataset& dataset)
{
    QList<Row> rows;
    const int count = dataset.rowCount();
    rows.reserve(count);
    for (int row = 0; row < count; ++row)
        rows.append({dataset.displayText(row, u"CZAS"_s), dataset.displayText(row, u"USR"_s),
                     dataset.displayText(row, u"EV"_s)});
    return rows;
}

std::unique_ptr<QTextDocument> LogReport::document() const
{
    QString html;
    // The size is only a capacity guess of 200 characters plus 160 per row.
    html.reserve(200 + int(m_rows.size()) * 160);
    html += u"<p style=\"font-size:14pt\"><b>"_s + m_title.toHtmlEscaped() + u"</b></p>"_s;
    html += u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">"_s
            u"<tr><th align=\"left\">Czas</th><th align=\"left\">Użytkownik</th>"_s
            u"<th align=\"left\">Zdarzenie</th></tr>"_s;
    for (const Row& row : m_rows)
        html += u"<tr><td>"_s + row.time.toHtmlEscaped() + u"</td><td>"_s + row.user.toHtmlEscaped() +
                u"</td><td>"_s + row.event.toHtmlEscaped() + u"</td></tr>"_s;
    html += u"</table>"_s;
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(html);
    return document;
}

void LogReport::print(QPrinter& printer) const
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The document exists only for this call and is freed when print returns.
    document()->print(&printer);
}

} // namespace tv::zrforms
