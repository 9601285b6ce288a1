/*
 * Shows one picture file in a scroll box, with the window's dark red behind it, and closes when
 * the picture is clicked. setup reads the file; on failure it returns false and the label stays
 * empty. An event filter on the picture label turns a mouse release into accept.
 */
#include "Tbmpv.h"

#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::vdx {

Tbmpv::Tbmpv() : VdxDialog(u"Tbmpv"_s, Frame::ToolWindow)
{
    // Replaces the tool-window flags so the window gets minimise, maximise and close buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(u"podgląd pliku graficznego"_s);
    setWindowColour(QColor(0x80, 0x00, 0x00));
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(u"ScrollBox1"_s);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Paints the scroll area and the widget inside it the same colour as the window, so the margin
    // around a small picture matches.
    m_scroll->setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget { background: #800000; }"_s);
    layout->addWidget(m_scroll);

    // Made without a parent; setWidget gives the scroll area ownership.
    m_picture = new QLabel;
    m_picture->setObjectName(u"Image1"_s);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setCursor(Qt::PointingHandCursor);
    m_picture->installEventFilter(this);
    m_scroll->setWidget(m_picture);
    resize(640, 480);
}

bool Tbmpv::setup(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QImageReader reader(path);
    // The format comes from the file's bytes, so a wrong or missing extension still loads.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    m_picture->setPixmap(QPixmap::fromImage(image));
    m_picture->setToolTip(path);
    // With a resizable widget the label fills the view when the picture is smaller, and the
    // minimum size makes scroll bars appear when it is larger.
    m_picture->setMinimumSize(image.size());
    centreOnPlacement();
    return true;
}

bool Tbmpv::eventFilter(QObject* watched, QEvent* event)
{
    // Only a release on the picture closes; events for other watched objects go to the base
    // filter.
    if (watched == m_picture && event->type() == QEvent::MouseButtonRelease) {
        accept();
        return true;
    }
    return VdxDialog::eventFilter(watched, event);
}

} // namespace tv::vdx
