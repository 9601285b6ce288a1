/*
 * Tests for the template list and its use from the object editor's memo, on the ObjectEditorTest
 * fixture. Templates are written straight into p_wzorce. Then either a memo command runs or the
 * Twzorce list is driven directly, with a ModalDriver answering the list and its editor windows.
 * Memo command 5 inserts the chosen text at the caret, and command 6 appends it on a new line. A
 * cancelled list changes nothing, and a refused save keeps the editor open.
 */
#include "ModalDriver.h"
#include "ObjectsFixture.h"
#include "db/BrowseDataset.h"
#include "objects/MemoCommands.h"
#include "objects/TNObjekt.h"
#include "templates/Twzorce.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

class TemplatesTest : public tv::test::ObjectEditorTest
{
protected:
    // A parameterised insert; a null QString name is passed as given.
    void storeTemplate(const QString& name, const QString& text)
    {
        m_query->runFresh(u"insert into p_wzorce (nazwa, stxt) values (:n, :t)"_s, [&](tv::db::FbQuery& q) {
            q.param(u"n"_s).setString(name);
            q.param(u"t"_s).setString(text);
        });
    }
};

TEST_F(TemplatesTest, TextTypedIntoThePreviewIsInsertedAndNotStored)
{
    storeTemplate(u"Kontrola"_s, u"sprawdź wymiar"_s);
    // Position 6 is right after the |.
    m_memo->setPlainText(u"start|koniec"_s);
    QTextCursor cursor = m_memo->textCursor();
    cursor.setPosition(6);
    m_memo->setTextCursor(cursor);
    ModalDriver driver;
    driver.expect(u"Twzorce"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"wzorce"_s);
        auto* preview = w.find<QPlainTextEdit>(u"AdvMemo1"_s);
        EXPECT_EQ(preview->toPlainText(), u"sprawdź wymiar"_s);
        // Typing goes to the end of the preview, so the edited preview text is what gets inserted.
        preview->moveCursor(QTextCursor::End);
        w.type(u"AdvMemo1"_s, u" i luz"_s);
        w.click(u"XiButtonOK"_s);
    });
    m_editor->memoCommands().run(5);
    // The p_wzorce row keeps its original text; only the memo got the edit.
    EXPECT_EQ(m_memo->toPlainText(), u"start|sprawdź wymiar i luzkoniec"_s);
    EXPECT_EQ(column(u"select nazwa || ':' || stxt from p_wzorce"_s),
              QStringList({u"Kontrola:sprawdź wymiar"_s}));
}

TEST_F(TemplatesTest, AppendedAtTheEndOrNothingWhenCancelled)
{
    storeTemplate(u"Kontrola"_s, u"sprawdź wymiar"_s);
    m_memo->setPlainText(u"start"_s);
    ModalDriver driver;
    driver.expect(u"Twzorce"_s, [](ModalWindow& w) { w.click(u"XiButtonOK"_s); });
    m_editor->memoCommands().run(6);
    // Command 6 appends after a newline instead of inserting at the caret.
    EXPECT_EQ(m_memo->toPlainText(), u"start\nsprawdź wymiar"_s);
    driver.expect(u"Twzorce"_s, [](ModalWindow& w) { w.click(u"XiButtonCancel"_s); });
    m_editor->memoCommands().run(6);
    driver.expect(u"Twzorce"_s, [](ModalWindow& w) { w.click(u"XiButtonCancel"_s); });
    m_editor->memoCommands().run(5);
    // Both cancelled runs leave the memo as it was.
    EXPECT_EQ(m_memo->toPlainText(), u"start\nsprawdź wymiar"_s);
}

TEST_F(TemplatesTest, ListedByNameIgnoringCaseEmptyNameFirst)
{
    storeTemplate(u"beta"_s, u"b"_s);
    storeTemplate(u"Alfa"_s, u"a"_s);
    storeTemplate(QString(), u"bez nazwy"_s);
    tv::app::Twzorce list(*m_services);
    list.sort();
    // The empty name sorts first, then Alfa before beta ignoring case; the preview shows the
    // current, first row's text.
    EXPECT_EQ(names(list.templates()), QStringList({QString(), u"Alfa"_s, u"beta"_s}));
    EXPECT_EQ(list.previewText(), u"bez nazwy"_s);
}

TEST_F(TemplatesTest, AddedAndEditedThroughTheEditor)
{
    tv::app::Twzorce list(*m_services);
    list.sort();
    ModalDriver driver;
    driver.expect(u"Twzorce_edit"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"Dodaj nowy wzorzec"_s);
        // A new template's memo starts as one space, like a new object's.
        EXPECT_EQ(w.find<QPlainTextEdit>(u"AdvMemo1"_s)->toPlainText(), u" "_s);
        w.type(u"Edit1"_s, u"Nowy"_s);
        w.find<QPlainTextEdit>(u"AdvMemo1"_s)->setPlainText(u"treść wzorca"_s);
        w.click(u"XiButtonOK"_s);
    });
    list.add();
    // After the add, the list's current row is the new template.
    EXPECT_EQ(list.templates().asString(u"NAZWA"_s), u"Nowy"_s);
    EXPECT_EQ(list.previewText(), u"treść wzorca"_s);
    driver.expect(u"Twzorce_edit"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"Edytuj wzorzec"_s);
        EXPECT_EQ(w.text(u"Edit1"_s), u"Nowy"_s);
        w.find<QPlainTextEdit>(u"AdvMemo1"_s)->setPlainText(u"zmieniona"_s);
        w.click(u"XiButtonOK"_s);
    });
    list.edit();
    EXPECT_EQ(column(u"select nazwa || ':' || stxt from p_wzorce"_s), QStringList({u"Nowy:zmieniona"_s}));
    EXPECT_TRUE(logLines().isEmpty()) << "templates are not logged";
}

TEST_F(TemplatesTest, RefusedTemplateSaveKeepsTheEditorOpen)
{
    tv::app::Twzorce list(*m_services);
    list.sort();
    // A 201-character name, refused on save as an object's name is.
    const QString tooLong(201, u'w');
    ModalDriver driver;
    driver.expect(u"Twzorce_edit"_s, [&](ModalWindow& w) {
        w.find<QLineEdit>(u"Edit1"_s)->setText(tooLong);
        w.click(u"XiButtonOK"_s);
        EXPECT_TRUE(w.widget()->isVisible());
        EXPECT_EQ(w.find<QLineEdit>(u"Edit1"_s)->text(), tooLong);
        w.click(u"XiButtonCancel"_s);
    });
    // The refusal message opens inside the click on OK and is answered there.
    driver.expect(u"Tok1"_s, [](ModalWindow& w) { w.click(u"XiButton1"_s); });
    list.add();
    EXPECT_EQ(driver.forcedCloses(), 0);
    EXPECT_EQ(column(u"select count(*) from p_wzorce"_s), QStringList({u"0"_s}));
}

} // namespace
