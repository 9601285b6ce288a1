/*
 * Builds the memo entry editor: a name line limited to the store's name length and an unlimited
 * text area, stacked vertically. OK runs the opener's saver with both values and closes with
 * kResultOk only if the saver does not throw. Without a saver it closes at once.
 */
#include "TZR_DLL_SlownikMemo_Edit.h"

#include "DictionaryStore.h"
#include "DictionaryWindow.h"
#include "look/TxiEdit.h"
#include "look/XiButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::zrforms {

TZR_DLL_SlownikMemo_Edit::TZR_DLL_SlownikMemo_Edit(const QString& caption, QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TZR_DLL_SlownikMemo_Edit"_s);
    setWindowTitle(caption);
    resize(560, 400);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(u"Nazwa"_s, this);
    label->setObjectName(u"Label1"_s);
    layout->addWidget(label);
    m_name = new look::TxiEdit(this);
    m_name->setObjectName(u"Edit1"_s);
    m_name->setAccessibleName(u"Nazwa"_s);
    m_name->setMaxLength(DictionaryStore::kMemoNameLength);
    layout->addWidget(m_name);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(u"Memo1"_s);
    // Takes all extra height; Enter inside it inserts a line break instead of pressing OK.
    layout->addWidget(m_text, 1);
    auto* buttons = new QHBoxLayout;
    auto* ok = new look::XiButton(u"OK"_s, this);
    ok->setObjectName(u"XiButton1"_s);
    auto* cancel = new look::XiButton(u"Anuluj"_s, this);
    cancel->setObjectName(u"XiButton2"_s);
    // Cancel never becomes the default when focused, so Enter in the name line presses OK.
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TZR_DLL_SlownikMemo_Edit::confirm);
    connect(cancel, &QPushButton::clicked, this, [this] { done(0); });
}

void TZR_DLL_SlownikMemo_Edit::setEntry(const QString& name, const QString& text)
{
    m_name->setText(name);
    m_text->setPlainText(text);
}

QString TZR_DLL_SlownikMemo_Edit::name() const
{
    return m_name->text();
}

QString TZR_DLL_SlownikMemo_Edit::text() const
{
    return m_text->toPlainText();
}

void TZR_DLL_SlownikMemo_Edit::confirm()
{
    // No field is required here; an empty name reaches the saver.
    if (m_saver) {
        try {
            m_saver(name(), text());
        } catch (...) {
            // The dialog stays open with what was typed.
            DictionaryWindow::showRefusal(std::current_exception());
            return;
        }
    }
    done(kResultOk);
}

} // namespace tv::zrforms
