/*
 * Builds the modal window that shows a database update script and runs it on the query handed in.
 * The constructor lays out four parts from top to bottom: the title, the warning, the script box
 * and an empty log box, with a black-and-yellow heading above each box. It loads the script lines
 * into the read-only script box. A click on the run button parses that box's text into a runner,
 * runs it on the query and fills the log box with what the run reported.
 */
#include "TZR_DBTools_Updater.h"

#include "data/SlotGuard.h"
#include "look/XiButton.h"
#include "ui/HtmlLabel.h"
#include "update/TFUpdateScript.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {

// A bold yellow-on-black label; autofill is what makes the Window colour paint behind the text.
QLabel* heading(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::yellow);
    label->setPalette(p);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// A read-only box that keeps each script or log line on one row and always shows both scroll bars.
QPlainTextEdit* memo(const QString& name, QWidget* parent)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return edit;
}

} // namespace

const QString& TZR_DBTools_Updater::noticeHtml()
{
    // Built on the first call and kept for the program's life, so every caller gets the same
    // string.
    static const QString html =
        u"Skrypt wykona aktualizację bazy danych SQL.Zaleca się wykonanie kopii bazy danych przed "
        u"aktualizacją."
        u"<br><b><FONT color=\"#FF0000\">Po wykonaniu aktualizacji program zostanie zamkniety.</FONT></b>"_s;
    return html;
}

// The query is held by reference, so it must outlive the dialog.
TZR_DBTools_Updater::TZR_DBTools_Updater(db::FbQuery& query, const QStringList& script, const QString& title,
                                         QWidget* parent)
    : QDialog(parent), m_query(query), m_title(new QLabel(title, this)), m_notice(new ui::HtmlLabel(this)),
      m_script(memo(u"Memo1"_s, this)), m_log(memo(u"Memo2"_s, this)),
      m_run(new look::XiButton(u"Wykonaj"_s, this)), m_close(new look::XiButton(u"Anuluj / Zamknij"_s, this))
{
    setObjectName(u"TZR_DBTools_Updater"_s);
    setWindowTitle(u"Aktualizator bazy danych SQL"_s);
    setModal(true);
    resize(640, 520);

    m_title->setObjectName(u"Label1"_s);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 2);
    m_title->setFont(titleFont);
    m_notice->setObjectName(u"HTMLabel1"_s);
    m_notice->setHtml(noticeHtml());
    m_script->setPlainText(script.join(u'\n'));
    m_run->setObjectName(u"XiButton1"_s);
    m_close->setObjectName(u"XiButton2"_s);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_run);
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_notice);
    layout->addWidget(heading(u"  Skrypt aktualizujący bazę danych SQL"_s, u"Panel1"_s, this));
    // Stretch factors 3 and 2 give the script three fifths of the spare height and the log two
    // fifths.
    layout->addWidget(m_script, 3);
    layout->addWidget(heading(u"  Log aktualizacji"_s, u"Panel2"_s, this));
    layout->addWidget(m_log, 2);
    layout->addLayout(buttons);

    connect(m_run, &look::XiButton::clicked, this, &TZR_DBTools_Updater::XiButton1Click);
    connect(m_close, &look::XiButton::clicked, this, &QDialog::close);
}

void TZR_DBTools_Updater::XiButton1Click()
{
    // The button is not enabled again here, so a second click cannot start a second run on this
    // dialog.
    m_run->setEnabled(false);
    QStringList log;
    guarded([&] {
        update::TFUpdateScript runner;
        // The script comes back from the box it was loaded into, joined and split on newlines:
        // lines a and b become "a\nb" and then a and b again, while an empty script comes back as
        // one empty line.
        runner.Parse(m_script->toPlainText().split(u'\n'));
        runner.Run(m_query, log);
    });
    m_log->setPlainText(log.join(u'\n'));
}

} // namespace tv::app
