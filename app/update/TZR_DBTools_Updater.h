#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;

namespace tv::db {
class FbQuery;
} // namespace tv::db

namespace tv::look {
class XiButton;
} // namespace tv::look

namespace tv::ui {
class HtmlLabel;
} // namespace tv::ui

namespace tv::app {

// Shows an update script and runs it on the query when the user asks;
// the log of the run is the report.
class TZR_DBTools_Updater final : public QDialog
{
    Q_OBJECT

public:
    TZR_DBTools_Updater(db::FbQuery& query, const QStringList& script, const QString& title,
                        QWidget* parent = nullptr);

    static const QString& noticeHtml();

    // "Wykonaj"
    void XiButton1Click();

private:
    db::FbQuery& m_query;
    QLabel* m_title = nullptr;
    ui::HtmlLabel* m_notice = nullptr;
    QPlainTextEdit* m_script = nullptr;
    QPlainTextEdit* m_log = nullptr;
    look::XiButton* m_run = nullptr;
    look::XiButton* m_close = nullptr;
};

} // namespace tv::app
