/*
 * Builds the file loader window from absolutely placed controls and drives one FileLoader through
 * it. The constructor adopts the host's connection, creates the loader on the window's query and
 * builds the controls. In mode 1, when connected, it loads the stored row before showing it.
 * Choosing a file asks the loader for a size verdict; an accepted file is marked taken and its
 * name and size are shown. OK checks the name, asks before adding a row without a file, and saves
 * behind a wait cursor and progress window. An AppError keeps the window open; success closes it
 * with kResultOk.
 */
#include "TQ_DLL_bFILE_LP1.h"

#include "look/TxiEdit.h"
#include "look/XiButton.h"
#include "ui/FilePicker.h"
#include "ui/TransferProgress.h"
#include "ui/VdxSet.h"
#include "ui/WaitCursor.h"
#include "util/AppError.h"
#include "util/MysysUtil.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace tv::zrforms {

namespace {
constexpr int kScheme = 2;

// Width 0 leaves the label's size alone; a positive width fixes that width at the hint's height.
QLabel* label(const QString& name, const QString& text, QWidget* parent, int x, int y, int width = 0)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->move(x, y);
    if (width > 0)
        l->resize(width, l->sizeHint().height());
    return l;
}

look::XiButton* button(const QString& name, const QString& text, QWidget* parent, const QRect& geometry)
{
    auto* b = new look::XiButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    return b;
}

QLineEdit* edit(const QString& name, QWidget* parent, const QRect& geometry)
{
    auto* e = new look::TxiEdit(parent);
    e->setObjectName(name);
    e->setGeometry(geometry);
    return e;
}

QString sizeText(qint64 size)
{
    // The size goes through a double for FormatThousands, and " b" is appended.
    return util::MysysUtil::FormatThousands(double(size)) + u" b"_s;
}

} // namespace

TQ_DLL_bFILE_LP1::TQ_DLL_bFILE_LP1(db::DbHandle fileDb, int mode, int id, bool showLevel,
                                   const QString& caption, QWidget* parent)
    : QDialog(parent)
{
    // With a zero handle nothing is adopted, so the connection check below skips the load.
    if (fileDb != 0)
        m_connection.adopt(fileDb);
    // The loader keeps m_query by reference; m_query is declared before m_loader, so it is
    // destroyed after the loader.
    m_loader = std::make_unique<FileLoader>(m_query, mode, id);
    build(showLevel, caption);
    // A false result from load is ignored: the stored fields keep their defaults and showLoaded
    // shows them (empty texts, "0 b", level 0).
    if (mode == FileLoader::kModeChange && m_connection.isConnected())
        m_loader->load();
    // This must come after build, which creates the widgets that showLoaded writes to.
    showLoaded();
}

TQ_DLL_bFILE_LP1::~TQ_DLL_bFILE_LP1() = default;

void TQ_DLL_bFILE_LP1::build(bool showLevel, const QString& caption)
{
    setObjectName(u"Q_DLL_bFILE_LP1"_s);
    setWindowTitle(caption);
    setFixedSize(kWidth, kHeight);

    // TestWindowScript finds controls by these object names: XiButton1 is OK, XiButton2 is Anuluj,
    // and Edit1 receives the "type:" text.
    label(u"Label1"_s, u"Nazwa"_s, this, 8, 12);
    m_name = edit(u"Edit1"_s, this, {72, 8, 441, 21});
    m_name->setAccessibleName(u"Nazwa"_s);
    auto* takeName = button(u"XiButton3"_s, u"<- nazwa  pliku"_s, this, {518, 6, 100, 25});
    // The designed width holds the caption in the designed (smaller) font.
    QFont small = takeName->font();
    // For example, a 10 pt font becomes 8.5 pt.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    takeName->setFont(small);
    label(u"Label2"_s, u"Uwagi"_s, this, 8, 42);
    m_remarks = edit(u"Edit2"_s, this, {72, 38, 529, 21});
    m_remarks->setAccessibleName(u"Uwagi"_s);

    auto* frame = new QFrame(this);
    frame->setObjectName(u"Panel2"_s);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(8, 68, 609, 44);
    button(u"XiButton4"_s, u"Wyszukaj plik do zapisu"_s, frame, {8, 8, 177, 27});
    m_status = label(u"Label3"_s, u"nie wybrano pliku do zapisu"_s, frame, 196, 14, 400);

    label(u"Label4"_s, u"Informacje o pliku :"_s, this, 8, 120);
    label(u"Label5"_s, u"Nazwa pliku :"_s, this, 16, 142);
    m_fileName = label(u"Label6"_s, u"--"_s, this, 112, 142, 500);
    label(u"Label7"_s, u"Rozmiar pliku"_s, this, 16, 162);
    m_fileSize = label(u"Label8"_s, u"--"_s, this, 112, 162, 300);

    m_levelPanel = new QFrame(this);
    m_levelPanel->setObjectName(u"Panel1"_s);
    m_levelPanel->setGeometry(342, 188, 275, 32);
    label(u"Label9"_s, u"Wymagany poziom dostępu "_s, m_levelPanel, 6, 8);
    m_level = new QComboBox(m_levelPanel);
    m_level->setObjectName(u"ComboBox1"_s);
    // Each item's index equals its level, so currentIndex is saved as the level and the stored
    // level is set as an index.
    m_level->addItems({u"0"_s, u"1"_s, u"2"_s});
    m_level->setGeometry(218, 4, 49, 23);
    // A hidden panel still leaves the combo's index to be saved: 0 in mode 0, the stored level in
    // mode 1.
    m_levelPanel->setVisible(showLevel);

    auto* ok = button(u"XiButton1"_s, u"OK"_s, this, {8, 226, 97, 29});
    auto* cancel = button(u"XiButton2"_s, u"Anuluj"_s, this, {112, 226, 97, 29});
    // XiButton4 is looked up by name because its pointer was not kept when the frame was filled.
    connect(findChild<look::XiButton*>(u"XiButton4"_s), &QPushButton::clicked, this,
            &TQ_DLL_bFILE_LP1::findFile);
    connect(takeName, &QPushButton::clicked, this, &TQ_DLL_bFILE_LP1::takeFileName);
    connect(ok, &QPushButton::clicked, this, &TQ_DLL_bFILE_LP1::confirm);
    // Anuluj closes with 0, which the export turns into 0.
    connect(cancel, &QPushButton::clicked, this, [this] { done(0); });
}

void TQ_DLL_bFILE_LP1::showLoaded()
{
    const FileLoader& l = *m_loader;
    if (l.mode() == FileLoader::kModeChange) {
        m_name->setText(l.storedName());
        m_remarks->setText(l.storedRemarks());
        m_fileName->setText(l.storedFileName());
        m_fileSize->setText(sizeText(l.storedSize()));
        // Stored levels outside 0..2 are clamped: 5 shows as 2 and -1 as 0.
        m_level->setCurrentIndex(qBound(0, l.storedLevel(), 2));
    } else {
        m_fileName->setText(u"--"_s);
        m_fileSize->setText(u"--"_s);
        m_level->setCurrentIndex(0);
    }
}

void TQ_DLL_bFILE_LP1::findFile()
{
    const QString path = ui::FilePicker::instance().openFile(this, QString(), QString());
    // An empty path means the picker was cancelled, so nothing changes.
    if (path.isEmpty())
        return;
    switch (m_loader->choose(path)) {
    case FileLoader::Verdict::TooLarge:
        // choose has already remembered this file, so the name button can still copy its name, but
        // take is not called.
        ui::VdxSet::Dok1(u"Rozmiar pliku przekracza 20Mb ! "_s, true, kScheme);
        return;
    case FileLoader::Verdict::Ask:
        // On a no, the file stays remembered but is not taken.
        if (!ui::VdxSet::Dtaknie1(u"Rozmiar pliku przekracza 5Mb ! Dodać plik ?"_s, kScheme))
            return;
        break;
    case FileLoader::Verdict::Ready:
        break;
    }
    m_loader->take();
    m_status->setText(u"Plik "_s + m_loader->fileName() + u" gotowy do zapisu"_s);
    m_fileName->setText(u"Oryginalna nazwa pliku: "_s + m_loader->fileName());
    m_fileSize->setText(u"Rozmiar pliku: "_s + sizeText(m_loader->fileSize()));
}

void TQ_DLL_bFILE_LP1::takeFileName()
{
    // picked is true for any remembered file, including one dropped for its size.
    if (m_loader->picked())
        m_name->setText(m_loader->fileName());
}

void TQ_DLL_bFILE_LP1::confirm()
{
    if (m_name->text().isEmpty()) {
        ui::VdxSet::Dok1(u"Pole nazwa jest wymagane"_s, true, kScheme);
        return;
    }
    // The missing-file question is asked only in mode 0; in mode 1 the save goes ahead without it.
    if (m_loader->mode() == FileLoader::kModeAdd && !m_loader->chosen() &&
        !ui::VdxSet::Dtaknie1(u"Nie wybrano pliku ! Zapisać pozycję bez pliku ?    "_s, kScheme))
        return;
    try {
        // The wait cursor and progress window exist only inside the try block, so both are gone
        // before any error message appears.
        const ui::WaitCursor wait;
        ui::TransferProgress progress(u"Zapis pliku do bazy..."_s, this);
        // If the progress answer is false, save throws AppError and it is handled like a refused
        // save.
        m_loader->save(m_name->text(), m_remarks->text(), m_level->currentIndex(), progress.report());
    } catch (const util::AppError& e) {
        // The window keeps what was typed and the chosen file.
        ui::VdxSet::Dok1(e.message(), true, kScheme);
        return;
    }
    // The export compares exec against kResultOk (10), not against QDialog::Accepted.
    done(kResultOk);
}

} // namespace tv::zrforms
