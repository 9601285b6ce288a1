/*
 * Adds a numbered context menu to a plain-text memo, where each item's number picks both its label
 * in itemText and its action in run(). Without templates, items 5 and 6 are left out while the
 * other numbers stay unchanged. Template and phrase texts come from the optional m_templates and
 * m_phrases callbacks; a command whose callback is unset does nothing.
 */
#include "MemoCommands.h"

#include "dictionary/TZR_Slownik.h"
#include "util/Clock.h"
#include "util/DayCount.h"
#include "util/MysysUtil.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextBlock>

using namespace Qt::StringLiterals;

namespace tv::app {

void MemoCommands::setPhraseDictionary(records::TZR_Slownik& dictionaries)
{
    // The lambda holds a reference, so the dictionaries must outlive these commands; the phrase is
    // returned whatever ChooseEx reports.
    m_phrases = [&dictionaries] {
        QString phrase;
        dictionaries.ChooseEx(kPhraseDictionary, phrase);
        return std::optional<QString>(phrase);
    };
}

MemoCommands::MemoCommands(QPlainTextEdit* memo, bool withTemplates)
    : QObject(memo), m_memo(memo), m_menu(new QMenu(memo))
{
    m_menu->setObjectName(u"PopupMenu1"_s);
    for (int number = 1; number <= kCount; ++number) {
        if (!withTemplates && (number == 5 || number == 6))
            continue;
        QAction* action = m_menu->addAction(itemText(number));
        action->setObjectName(u"MemoCommand"_s + QString::number(number));
        connect(action, &QAction::triggered, this, [this, number] { run(number); });
    }
    memo->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request position is in viewport coordinates for a plain-text edit, so it is mapped from
    // the viewport to place the menu at the click.
    connect(memo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_menu->popup(m_memo->viewport()->mapToGlobal(at)); });
}

QString MemoCommands::itemText(int number)
{
    static const QStringList items = {
        u"wklej tekst ze schowka"_s,
        u"wstaw date"_s,
        u"wstaw date i czas"_s,
        u"wstaw rozdzielacz ____"_s,
        u"Wstaw WZORZEC"_s,
        u"Dopisz WZORZEC na końcu"_s,
        u"Wstaw frazę z listy wyrażeń technologicznych"_s,
        u"oznacz zaznaczony tekst znacznikami ^ ^"_s,
        u"oznacz zaznaczony tekst znacznikami # #"_s,
        u"oznacz zaznaczony tekst znacznikami \" \""_s,
        u"oznacz zaznaczony tekst znacznikami { }"_s,
        u"wstaw // na początku linii"_s,
        u"Drukuj"_s,
        u"Zapisz całość do schowka"_s,
    };
    // Numbers outside 1 to kCount give an empty label.
    return number >= 1 && number <= kCount ? items.at(number - 1) : QString();
}

void MemoCommands::run(int number)
{
    switch (number) {
    case 1:
        insert(QApplication::clipboard()->text());
        break;
    case 2:
        insert(util::Clock::today().toString(u"yyyy-MM-dd"_s));
        break;
    case 3:
        insert(util::MysysUtil::FormatMoment(4, util::Clock::nowDays()));
        break;
    case 4:
        insert(QString(kSeparatorLength, u'_'));
        break;
    case 5:
        if (m_templates)
            if (const std::optional<QString> text = m_templates())
                insert(*text);
        break;
    case 6:
        if (m_templates)
            if (const std::optional<QString> text = m_templates())
                m_memo->setPlainText(m_memo->toPlainText() + u"\n"_s + *text);
        break;
    case 7:
        if (m_phrases)
            insert(m_phrases().value_or(QString()));
        break;
    case 8:
        wrapSelection(u"^"_s, u"^"_s);
        break;
    case 9:
        wrapSelection(u"#"_s, u"#"_s);
        break;
    case 10:
        wrapSelection(u"\""_s, u"\""_s);
        break;
    case 11:
        wrapSelection(u"{"_s, u"}"_s);
        break;
    case 12: {
        QTextCursor cursor = m_memo->textCursor();
        cursor.movePosition(QTextCursor::StartOfBlock);
        // The start of the cursor's block is the start of its current line, so the mark lands
        // there whatever column the cursor is in.
        cursor.insertText(u"//"_s);
        break;
    }
    case 13:
        print();
        break;
    case 14:
        m_memo->selectAll();
        m_memo->copy();
        break;
    default:
        break;
    }
}

void MemoCommands::insert(const QString& text)
{
    // QTextCursor::insertText replaces any selected text with the new text.
    m_memo->textCursor().insertText(text);
}

void MemoCommands::wrapSelection(const QString& before, const QString& after)
{
    QTextCursor cursor = m_memo->textCursor();
    // With no selection only the pair of marks is inserted, for example "{}"; otherwise the
    // selection is replaced by its wrapped copy.
    cursor.insertText(before + cursor.selectedText() + after);
}

void MemoCommands::print()
{
    // The preview carries the standard print dialog and PDF output (print to file).
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog preview(&printer, m_memo->window());
    preview.setObjectName(u"PrintPreview"_s);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { m_memo->document()->print(target); });
    preview.exec();
}

} // namespace tv::app
