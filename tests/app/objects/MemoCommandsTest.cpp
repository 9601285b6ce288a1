/*
 * Checks the numbered commands that MemoCommands runs on the object editor's memo. setText places
 * the text and a selection from one position to another, run executes a command, and the memo text
 * is compared with what is expected. Time comes from a FakeClock and pasted text from the system
 * clipboard. The object editor's menu is compared with the template editor's, which lacks the two
 * template entries, and printing is checked through its preview.
 */
#include "objects/MemoCommands.h"

#include "FakeClock.h"
#include "ModalDriver.h"
#include "ObjectsFixture.h"
#include "objects/TNObjekt.h"
#include "templates/Twzorce_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>

using namespace Qt::StringLiterals;
using tv::app::MemoCommands;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

using MemoCommandsTest = tv::test::ObjectEditorTest;

TEST_F(MemoCommandsTest, InsertedTexts)
{
    // A Thursday.
    tv::test::FakeClock clock(QDateTime(QDate(2026, 3, 5), QTime(10, 20, 30)));
    // Command 1 pastes this text at the cursor.
    QApplication::clipboard()->setText(u"ze schowka"_s);
    // from and to are the selection's ends; equal values mean only a cursor.
    struct Case
    {
        int command;
        QString text;
        int from;
        int to;
        QString expected;
    };
    const Case cases[] = {
        {1, u"ab"_s, 1, 1, u"aze schowkab"_s},
        {2, u"Data: "_s, 6, 6, u"Data: 2026-03-05"_s},
        {3, u"x"_s, 0, 0, u"2026-03-05(Cz) 10:20:30x"_s},
        {4, u"a\nb"_s, 1, 1, u"a"_s + QString(37, u'_') + u"\nb"_s},
        {7, u"bez zmian"_s, 3, 3, u"bez zmian"_s},
        {8, u"ab cd ef"_s, 3, 5, u"ab ^cd^ ef"_s},
        {9, u"ab cd ef"_s, 3, 5, u"ab #cd# ef"_s},
        {10, u"ab cd ef"_s, 3, 5, u"ab \"cd\" ef"_s},
        {11, u"ab cd ef"_s, 3, 5, u"ab {cd} ef"_s},
        {12, u"linia 1\nlinia 2"_s, 12, 12, u"linia 1\n//linia 2"_s},
    };
    for (const Case& c : cases) {
        setText(c.text, c.from, c.to);
        m_editor->memoCommands().run(c.command);
        EXPECT_EQ(m_memo->toPlainText(), c.expected) << "command " << c.command;
    }
}

TEST_F(MemoCommandsTest, WholeTextToTheClipboard)
{
    // Cleared first so the result cannot be text left by an earlier test.
    QApplication::clipboard()->clear();
    setText(u"pierwsza\ndruga"_s, 2, 2);
    m_editor->memoCommands().run(14);
    EXPECT_EQ(QApplication::clipboard()->text(), u"pierwsza\ndruga"_s);
    // Command 14 also selects all text: 8 + 1 + 5 = 14 characters.
    EXPECT_EQ(m_memo->textCursor().selectedText().size(), 14);
}

TEST_F(MemoCommandsTest, MenusOfTheObjectAndTemplateEditors)
{
    const auto items = [](const QMenu* menu) {
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts.append(action->text());
        return texts;
    };
    const QStringList objectItems = items(m_editor->memoCommands().menu());
    // Fatal because the checks below read items by index.
    ASSERT_EQ(objectItems.size(), 14);
    EXPECT_EQ(objectItems.at(4), u"Wstaw WZORZEC"_s);
    EXPECT_EQ(objectItems.at(5), u"Dopisz WZORZEC na końcu"_s);
    EXPECT_EQ(objectItems.at(9), u"oznacz zaznaczony tekst znacznikami \" \""_s);
    EXPECT_EQ(objectItems.at(12), u"Drukuj"_s);

    tv::app::Twzorce_edit templateEditor;
    const QStringList templateItems = items(templateEditor.memoCommands().menu());
    // Twelve items, the object editor's fourteen minus the two template entries.
    EXPECT_EQ(templateItems.size(), 12);
    EXPECT_FALSE(templateItems.contains(u"Wstaw WZORZEC"_s));
    EXPECT_FALSE(templateItems.contains(u"Dopisz WZORZEC na końcu"_s));
    EXPECT_TRUE(templateItems.contains(u"Zapisz całość do schowka"_s));
}

TEST_F(MemoCommandsTest, PrintOpensThePreview)
{
    setText(u"do druku"_s, 0, 0);
    ModalDriver driver;
    // Closing the preview ends the command; the memo text must be unchanged.
    driver.expect(u"PrintPreview"_s, [](ModalWindow& w) { w.close(); });
    m_editor->memoCommands().run(13);
    EXPECT_EQ(driver.stepsRun(), 1);
    EXPECT_EQ(m_memo->toPlainText(), u"do druku"_s);
}

} // namespace
