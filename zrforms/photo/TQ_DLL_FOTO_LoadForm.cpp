/*
 * The photo loader dialog. A picture from a file or the clipboard goes into the crop area, every
 * crop change rebuilds the preview, and OK stores the preview's pixels through PhotoSaver. The
 * dialog owns a connection that adopts the host's handle, a transaction on it and a query on both.
 * The query does the storing, and an active transaction is rolled back when the dialog goes. The
 * result is kResultOk after a successful store, 0 on cancel.
 */
#include "TQ_DLL_FOTO_LoadForm.h"

#include "PhotoSaver.h"
#include "PictureFilePicker.h"
#include "TCropImage.h"
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "look/XiButton.h"
#include "ui/VdxSet.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QClipboard>
#include <QImageReader>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace tv::zrforms {

namespace {

constexpr int kMessageScheme = 2;

look::XiButton* button(const QString& name, const QString& text, QRect geometry, QWidget* parent)
{
    auto* b = new look::XiButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    return b;
}

} // namespace

// The members are built in declaration order (connection, transaction, query) because each later
// one takes the earlier ones by reference, so the header must keep that order.
TQ_DLL_FOTO_LoadForm::TQ_DLL_FOTO_LoadForm(db::DbHandle photoDb, int idp, int id1, int limitMb,
                                           QWidget* parent)
    : QDialog(parent), m_idp(idp), m_id1(id1), m_limitMb(limitMb),
      m_connection(std::make_unique<db::FbConnection>()),
      m_transaction(std::make_unique<db::FbTransaction>(*m_connection)),
      m_query(std::make_unique<db::FbQuery>(*m_connection, *m_transaction))
{
    setObjectName(u"TQ_DLL_FOTO_LoadForm"_s);
    // A handle of 0 leaves the connection unadopted.
    if (photoDb != 0)
        m_connection->adopt(photoDb);
    build();
}

TQ_DLL_FOTO_LoadForm::~TQ_DLL_FOTO_LoadForm()
{
    // This runs before the unique_ptr members are destroyed, so the transaction ends while its
    // connection still exists. The members then go query first and connection last.
    if (m_transaction->isActive()) {
        try {
            m_transaction->rollback();
        } catch (const db::FbError&) {
            // The host's connection may be gone; nothing is left to end.
        }
    }
}

void TQ_DLL_FOTO_LoadForm::build()
{
    // Fixed size with absolute geometries; nothing here resizes the children.
    setFixedSize(916, 474);
    auto* fromFile = button(u"XiButton1"_s, u"Ładuj z pliku"_s, {16, 4, 110, 24}, this);
    auto* fromClipboard = button(u"XiButton2"_s, u"Ładuj ze schowka"_s, {130, 4, 130, 24}, this);
    auto* clear = button(u"XiButton3"_s, u"Wyczyść"_s, {264, 4, 105, 24}, this);
    m_crop = new TCropImage(this);
    m_crop->setObjectName(u"CropImage1"_s);
    m_crop->setGeometry(16, 32, 353, 345);
    auto* hint = new QLabel(u"Załaduj i wykadruj przesówając niebieskie linie "_s, this);
    hint->setObjectName(u"Label1"_s);
    hint->setGeometry(16, 382, 353, 20);
    auto* refresh = button(u"XiButton4"_s, u"Odśwież podgląd"_s, {380, 4, 140, 24}, this);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(u"ScrollBox1"_s);
    m_scroll->setGeometry(380, 32, 521, 401);
    m_preview = new QLabel;
    m_preview->setObjectName(u"Image1"_s);
    m_scroll->setWidget(m_preview);
    auto* ok = button(u"XiButton5"_s, u"OK"_s, {700, 440, 95, 26}, this);
    auto* cancel = button(u"XiButton6"_s, u"Anuluj"_s, {806, 440, 95, 26}, this);
    connect(fromFile, &QPushButton::clicked, this, &TQ_DLL_FOTO_LoadForm::loadFromFile);
    connect(fromClipboard, &QPushButton::clicked, this, &TQ_DLL_FOTO_LoadForm::loadFromClipboard);
    connect(clear, &QPushButton::clicked, this, &TQ_DLL_FOTO_LoadForm::clearCrop);
    connect(refresh, &QPushButton::clicked, this, &TQ_DLL_FOTO_LoadForm::refreshPreview);
    connect(m_crop, &TCropImage::clicked, this, &TQ_DLL_FOTO_LoadForm::refreshPreview);
    connect(ok, &QPushButton::clicked, this, &TQ_DLL_FOTO_LoadForm::confirm);
    connect(cancel, &QPushButton::clicked, this, [this] { done(0); });
}

void TQ_DLL_FOTO_LoadForm::loadFromFile()
{
    // Goes through the seam, so tests can supply the file name without a dialog.
    const QString file = PictureFilePicker::instance().pickPicture(this, u"Bmp, JPG (*.jpg *.jpeg *.bmp)"_s);
    if (file.isEmpty())
        return;
    QImageReader reader(file);
    // Applies the orientation stored in the file, so turned photos show upright.
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        // An unreadable file keeps the previous picture and crop.
        ui::VdxSet::Dok1(u"Nie można odczytać obrazu z pliku "_s + file, false, kMessageScheme);
        return;
    }
    m_crop->setPicture(picture);
    // Lets pending events run before the preview is rebuilt.
    QApplication::processEvents();
    refreshPreview();
}

void TQ_DLL_FOTO_LoadForm::loadFromClipboard()
{
    const QImage picture = QApplication::clipboard()->image();
    if (picture.isNull()) {
        // With no image on the clipboard only the title says so, and the current picture stays.
        setWindowTitle(u"no image"_s);
        return;
    }
    m_crop->setPicture(picture);
    refreshPreview();
}

void TQ_DLL_FOTO_LoadForm::clearCrop()
{
    // The preview keeps what it showed.
    m_crop->clear();
}

void TQ_DLL_FOTO_LoadForm::refreshPreview()
{
    // Resets scrolling to the top-left corner before the label changes size.
    m_scroll->horizontalScrollBar()->setValue(0);
    m_scroll->verticalScrollBar()->setValue(0);
    const QImage cropped = m_crop->cropped();
    if (cropped.isNull())
        m_preview->clear();
    else
        m_preview->setPixmap(QPixmap::fromImage(cropped));
    // adjustSize() fits the label to the new pixmap, or shrinks it when cleared, so the scroll
    // area's range follows.
    m_preview->move(0, 0);
    m_preview->adjustSize();
}

void TQ_DLL_FOTO_LoadForm::confirm()
{
    // Rebuilt first, so the stored picture matches the current crop lines and not an older
    // preview.
    refreshPreview();
    const QPixmap shown = m_preview->pixmap();
    // If nothing is cropped, the dialog stays open with no message.
    if (shown.isNull())
        return;
    QByteArray jpeg;
    {
        // Scoped, so the wait cursor ends before a possible size message appears.
        ui::WaitCursor wait;
        jpeg = PhotoSaver::encode(shown.toImage());
    }
    // If the picture is too large, the dialog stays open so the user can crop tighter.
    if (!PhotoSaver::fits(jpeg.size(), m_limitMb)) {
        ui::VdxSet::Dok1(PhotoSaver::tooLargeMessage(m_limitMb), false, kMessageScheme);
        return;
    }
    try {
        ui::WaitCursor wait;
        PhotoSaver::store(*m_query, m_idp, m_id1, jpeg);
    } catch (const util::AppError& e) {
        // A picture that was not stored is never reported as stored.
        ui::VdxSet::Dok1(u"Nie zapisano zdjęcia.\n"_s + e.message(), false, kMessageScheme);
        return;
    }
    // Reached only after store() has returned; exec() then gives kResultOk, which the export turns
    // into 1.
    done(kResultOk);
}

} // namespace tv::zrforms
