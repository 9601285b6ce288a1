/*
 * A modal picture viewer. The constructor builds a frameless scroll area that fills the dialog and
 * paints its background in PhotoDecoder's background colour. The scroll area holds a label sized
 * to its pixmap. An event filter on that label turns a mouse release into accept().
 */
#include "TZR_FOTO_IMG_Viev.h"

#include "PhotoDecoder.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::records {

TZR_FOTO_IMG_Viev::TZR_FOTO_IMG_Viev(QWidget* parent)
    : QDialog(parent), m_scroll(new QScrollArea(this)), m_image(new QLabel)
{
    setObjectName(u"TZR_FOTO_IMG_Viev"_s);
    setWindowState(Qt::WindowMaximized);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll->setObjectName(u"ScrollBox1"_s);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Window colour plus auto-fill makes the area around a smaller picture show the background
    // colour.
    QPalette palette = m_scroll->palette();
    palette.setColor(QPalette::Window, PhotoDecoder::background());
    m_scroll->setPalette(palette);
    m_scroll->setBackgroundRole(QPalette::Window);
    m_scroll->setAutoFillBackground(true);
    m_image->setObjectName(u"Image1"_s);
    m_image->setCursor(Qt::PointingHandCursor);
    // The filter sits only on the label, so only a click on the picture closes the viewer, not a
    // click on the background around it.
    m_image->installEventFilter(this);
    m_scroll->setWidget(m_image);
    layout->addWidget(m_scroll);
}

void TZR_FOTO_IMG_Viev::setPicture(const QImage& picture)
{
    if (picture.isNull())
        m_image->clear();
    else
        m_image->setPixmap(QPixmap::fromImage(picture));
    // The label is resized to its pixmap, so the scroll area can scroll over the full-size
    // picture.
    m_image->adjustSize();
}

bool TZR_FOTO_IMG_Viev::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the release after accepting, so the label never handles it.
    if (watched == m_image && event->type() == QEvent::MouseButtonRelease) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tv::records
