/*
 * Builds the grouped entry editor with fixed positions: a phrase field, a group field with a
 * picker button, and a remarks field, each limited to the store's field length. OK checks that the
 * phrase is filled, then runs the saver set by the opener. The dialog closes with kResultOk only
 * when the saver returns without throwing. The group button opens the simple dictionary described
 * by GroupSource and copies the picked text into the group field.
 */
#include "TZR_DLL_SlownikEx_Edit.h"

#include "DictionaryButtons.h"
#include "DictionaryWindow.h"
#include "TZR_DLL_Slownik1.h"
#include "look/TxiEdit.h"
#include "look/XiButton.h"
#include "ui/MysysWindow.h"
#include "ui/VdxSet.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace tv::zrforms {

namespace {
QLabel* label(const QString& name, const QString& text, QWidget* parent, int x, int y)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->move(x, y);
    return l;
}

// Returns a TxiEdit as its line edit, with the label text as its accessible name and the store's
// length as the typing limit.
QLineEdit* edit(const QString& name, const QString& accessible, int maxLength, QWidget* parent,
                const QRect& geometry)
{
    auto* e = new look::TxiEdit(parent);
    e->setObjectName(name);
    e->setAccessibleName(accessible);
    e->setMaxLength(maxLength);
    e->setGeometry(geometry);
    return e;
}

} // namespace

TZR_DLL_SlownikEx_Edit::TZR_DLL_SlownikEx_Edit(const QString& caption, const QString& phraseTitle,
                                               GroupSource groups, QWidget* parent)
    : QDialog(parent), m_groups(std::move(groups))
{
    setObjectName(u"TZR_DLL_SlownikEx_Edit"_s);
    setWindowTitle(caption);
    setFixedSize(472, 172);
    m_phraseLabel = label(u"Label1"_s, phraseTitle, this, 8, 8);
    m_phrase = edit(u"Edit1"_s, phraseTitle, DictionaryStore::kPhraseLength, this, {8, 26, 456, 21});
    label(u"Label2"_s, u"Grupa"_s, this, 8, 54);
    // Narrower than the other fields to leave room for the picker button at x 438.
    m_group = edit(u"Edit2"_s, u"Grupa"_s, DictionaryStore::kGroupLength, this, {8, 72, 424, 21});
    auto* choose = dictionaryButton(u"XiButton3"_s, u"..."_s, this, {438, 70, 26, 25});
    label(u"Label3"_s, u"Uwagi"_s, this, 8, 100);
    m_remarks = edit(u"Edit3"_s, u"Uwagi"_s, DictionaryStore::kRemarksLength, this, {8, 118, 456, 21});
    auto* ok = dictionaryButton(u"XiButton1"_s, u"OK"_s, this, {8, 144, 97, 25});
    auto* cancel = dictionaryButton(u"XiButton2"_s, u"Anuluj"_s, this, {112, 144, 97, 25});
    ok->setDefault(true);
    connect(choose, &QPushButton::clicked, this, &TZR_DLL_SlownikEx_Edit::chooseGroup);
    connect(ok, &QPushButton::clicked, this, &TZR_DLL_SlownikEx_Edit::confirm);
    connect(cancel, &QPushButton::clicked, this, [this] { done(0); });
    ui::MysysWindow::PlaceAtCursor(this);
}

void TZR_DLL_SlownikEx_Edit::setEntry(const GroupedEntry& entry)
{
    m_phrase->setText(entry.phrase);
    m_group->setText(entry.group);
    m_remarks->setText(entry.remarks);
}

GroupedEntry TZR_DLL_SlownikEx_Edit::entry() const
{
    return {m_phrase->text(), m_group->text(), m_remarks->text()};
}

void TZR_DLL_SlownikEx_Edit::chooseGroup()
{
    const DictionaryChoice choice = TZR_DLL_Slownik1::pick(m_groups.mainDb, m_groups.type, m_groups.title,
                                                           m_groups.showPanel, m_groups.showEdit, this);
    // A cancelled pick gives empty text, which clears the group field.
    m_group->setText(choice.text);
}

void TZR_DLL_SlownikEx_Edit::confirm()
{
    // Only the phrase is required; group and remarks may be empty.
    if (m_phrase->text().isEmpty()) {
        // The message names the field by its label, so it follows the caller's phrase title.
        ui::VdxSet::Dok1(u"Pole "_s + m_phraseLabel->text() + u" jest wymagane"_s, true,
                         DictionaryWindow::kScheme);
        return;
    }
    // Without a saver, OK simply closes with kResultOk.
    if (m_saver) {
        try {
            m_saver(entry());
        } catch (...) {
            // A refused save leaves the dialog open with the typed values, so OK can be pressed
            // again.
            DictionaryWindow::showRefusal(std::current_exception());
            return;
        }
    }
    done(kResultOk);
}

} // namespace tv::zrforms
