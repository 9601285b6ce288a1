/*
 * Builds the link editor: a yellow header, name, note and link fields, a level choice of 0 to 2,
 * and a menu button whose three entries fill the link field. OK requires a name and a link, then
 * runs the save function under guarded. The dialog closes with kResultOk only when that succeeds,
 * so a failed save leaves every field as typed. Cancel closes with 0.
 */
#include "TLinki.h"

#include "data/SlotGuard.h"
#include "look/TxiEdit.h"
#include "look/XiButton.h"
#include "ui/FilePicker.h"
#include "ui/MysysWindow.h"
#include "ui/VdxSet.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {
constexpr int kScheme = 2;

// Makes a styled line edit with its object name, accessible name and starting text; the caller
// lays it out.
QLineEdit* edit(const QString& name, const QString& caption, const QString& text, QWidget* parent)
{
    auto* box = new look::TxiEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    box->setText(text);
    return box;
}
} // namespace

TLinki::TLinki(const QString& caption, const LinkInput& input, Save save, QWidget* parent)
    : QDialog(parent), m_save(std::move(save))
{
    setObjectName(u"Linki"_s);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);

    auto* header = new QLabel(u"Linki do plików, katalogów, plików na serwerach ftp lub stron www"_s, this);
    header->setObjectName(u"Panel1"_s);
    header->setWordWrap(true);
    header->setMargin(8);
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 225));
    header->setPalette(palette);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    layout->addWidget(header);

    auto* grid = new QGridLayout;
    m_name = edit(u"Edit1"_s, u"Nazwa"_s, input.nazwa, this);
    m_note = edit(u"Edit2"_s, u"Opis"_s, input.uwagi, this);
    m_link = edit(u"Edit3"_s, u"Link"_s, input.link, this);
    m_level = new QComboBox(this);
    m_level->setObjectName(u"ComboBox1"_s);
    m_level->addItems({u"0"_s, u"1"_s, u"2"_s});
    // The stored level is clamped to the three items, so 5 shows as 2 and -1 as 0, and input()
    // returns only 0, 1 or 2.
    m_level->setCurrentIndex(qBound(0, input.alevel, 2));
    m_menuButton = new QToolButton(this);
    m_menuButton->setObjectName(u"SpeedButton1"_s);
    m_menuButton->setText(u"..."_s);
    grid->addWidget(new QLabel(u"Nazwa"_s, this), 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 2);
    grid->addWidget(new QLabel(u"Opis"_s, this), 1, 0);
    grid->addWidget(m_note, 1, 1, 1, 2);
    grid->addWidget(new QLabel(u"Link "_s, this), 2, 0);
    grid->addWidget(m_link, 2, 1);
    grid->addWidget(m_menuButton, 2, 2);
    grid->addWidget(new QLabel(u"Poziom dostępu"_s, this), 3, 0);
    grid->addWidget(m_level, 3, 1, Qt::AlignLeft);
    layout->addLayout(grid);

    m_menu = new QMenu(this);
    m_menu->setObjectName(u"PopupMenu1"_s);
    connect(m_menu->addAction(u"ścieżka do pliku "_s), &QAction::triggered, this, &TLinki::chooseFile);
    connect(m_menu->addAction(u"ścieżka do katalogu"_s), &QAction::triggered, this, &TLinki::chooseFolder);
    connect(m_menu->addAction(u"Adres www z IE"_s), &QAction::triggered, this, &TLinki::chooseBrowserLink);
    // The menu opens at the mouse position, not under the button.
    connect(m_menuButton, &QToolButton::clicked, this, [this] { ui::MysysWindow::PopupAtCursor(m_menu); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new look::XiButton(u"OK"_s, this);
    ok->setObjectName(u"XiButton1"_s);
    auto* cancel = new look::XiButton(u"Anuluj"_s, this);
    cancel->setObjectName(u"XiButton2"_s);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TLinki::confirm);
    connect(cancel, &QPushButton::clicked, this, [this] { done(0); });
    resize(560, sizeHint().height());
}

LinkInput TLinki::input() const
{
    // The level is the combo's index, which equals the shown number because the items are 0, 1 and
    // 2 in order.
    return {m_name->text(), m_note->text(), m_link->text(), m_level->currentIndex()};
}

void TLinki::chooseFile()
{
    // A cancelled picker gives an empty name and leaves the link unchanged. A chosen file is shown
    // with the platform's separators.
    const QString file = ui::FilePicker::instance().openFile(this, QString(), QString());
    if (!file.isEmpty())
        m_link->setText(QDir::toNativeSeparators(file));
}

void TLinki::chooseFolder()
{
    QString folder;
    ui::VdxSet::vsPickFolder(this, folder);
    // Whatever folder text the picker leaves replaces the field, even an empty one.
    m_link->setText(folder);
}

void TLinki::chooseBrowserLink()
{
    QString address;
    ui::VdxSet::Dgetielink(u"Link z przeglądarki"_s, kScheme, address);
    // As with the folder, the address the dialog leaves replaces the field, even when empty.
    m_link->setText(address);
}

void TLinki::confirm()
{
    // Name and link are required and the note may be empty; after the message the dialog stays
    // open.
    if (m_name->text().isEmpty() || m_link->text().isEmpty()) {
        ui::VdxSet::Dok1(u"Pola Nazwa i Link są wymagane   "_s, true, kScheme);
        return;
    }
    // A false result from guarded, as when the save fails, keeps the dialog open. Without a save
    // function, OK just closes.
    if (m_save && !guarded([this] { m_save(input()); }))
        return;
    // The result is 10, not QDialog::Accepted, so callers compare exec() with kResultOk.
    done(kResultOk);
}

void TLinki::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centring runs after the base class's show, on every show.
    ui::VdxSet::vsCentreOnForm(this);
}

} // namespace tv::app
