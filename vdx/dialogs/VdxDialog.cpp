/*
 * Common base of the library's dialogs. The constructor parents each window to the host window
 * held by LibraryState and chooses the frame flags. Helpers create buttons, labels and the
 * gradient backdrop, which resizeEvent keeps inset by its margins. Keys pass through two layers:
 * showEvent installs the dialog as event filter on every child so eventFilter can offer each press
 * once to previewKey, and keyPressEvent maps Enter and Esc to the registered buttons. changeEvent
 * warps the pointer the first time the window becomes active.
 */
#include "VdxDialog.h"

#include "DialogKeys.h"
#include "FailureGuard.h"
#include "LibraryState.h"
#include "look/GradientBackdrop.h"
#include "look/Placement.h"
#include "look/PointerService.h"
#include "look/XiButton.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>

using namespace Qt::StringLiterals;
using tv::look::GradientBackdrop;
using tv::look::XiButton;

namespace tv::vdx {

VdxDialog::VdxDialog(const QString& windowClass, Frame frame) : QDialog(LibraryState::instance().hostWindow())
{
    FailureGuard::checkpoint();
    setObjectName(windowClass);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // CustomizeWindowHint drops the default title-bar buttons, so NoBorderIcons windows get a
    // caption with no close box.
    if (frame == Frame::ToolWindow)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setModal(true);
}

VdxDialog::~VdxDialog() = default;

GradientBackdrop* VdxDialog::addBackdrop(const QMargins& margins)
{
    // Later calls reuse the one backdrop and only change its margins. lower() puts it beneath
    // every widget already created.
    if (!m_backdrop) {
        m_backdrop = new GradientBackdrop(this);
        m_backdrop->setObjectName(u"AbGradient1"_s);
        m_backdrop->lower();
    }
    setBackdropMargins(margins);
    return m_backdrop;
}

void VdxDialog::setBackdropMargins(const QMargins& margins)
{
    m_backdropMargins = margins;
    placeBackdrop();
}

XiButton* VdxDialog::addButton(const QString& name, const QString& text, const QRect& geometry)
{
    auto* button = new XiButton(text, this);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

QLabel* VdxDialog::addLabel(const QString& name, const QPoint& at, const QFont& font)
{
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText); // caller texts are never markup
    label->setFont(font);
    label->move(at);
    return label;
}

void VdxDialog::applyScheme(int scheme)
{
    const auto look = tv::look::schemeLook(scheme);
    // A scheme with no look returns before touching anything, so all designed colours stay.
    if (!look)
        return;
    if (m_backdrop)
        m_backdrop->applyScheme(scheme);
    // findChildren searches all descendants, so buttons inside child panels are coloured too.
    for (XiButton* button : findChildren<XiButton*>())
        button->setColourSet(look->buttons);
    // The QPointer reads as null for a label deleted since it was registered, so that entry is
    // skipped.
    for (const QPointer<QLabel>& label : std::as_const(m_schemeLabels)) {
        if (label)
            setLabelColour(label, look->text);
    }
}

void VdxDialog::setWindowColour(const QColor& colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    setAutoFillBackground(true);
}

void VdxDialog::setLabelColour(QLabel* label, const QColor& colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

DialogSizing::TextBlock VdxDialog::layOutText(QLabel* label, const QString& text, int maxWidth)
{
    const DialogSizing::TextBlock block =
        DialogSizing::textBlock(QFontMetrics(label->font()), text, maxWidth);
    label->setText(text);
    label->setWordWrap(block.multiLine);
    if (block.multiLine)
        label->resize(block.width, block.height);
    else
        label->adjustSize();
    return block;
}

int VdxDialog::widestWindow()
{
    const QRect screen = tv::look::screenRect();
    // When the screen rectangle is empty, the fallback width is 1024.
    return screen.isEmpty() ? 1024 : screen.width();
}

void VdxDialog::centreOnPlacement()
{
    tv::look::centreWindow(*this, LibraryState::instance().placement());
}

void VdxDialog::centreOnScreen()
{
    tv::look::centreWindow(*this, tv::look::screenRect());
}

int VdxDialog::runModal()
{
    return exec();
}

bool VdxDialog::previewKey(QKeyEvent*)
{
    return false;
}

bool VdxDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        // Forgetting the press at its release means a later press is previewed even if its event
        // object reuses the same address.
        m_previewed = nullptr; // the press it belongs to is over
    } else if (m_keyPreview && event->type() == QEvent::KeyPress && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->window() == this) {
        // A key a control ignores bubbles up through its parents, and their
        // filters, as the same event: preview it once, at the first receiver.
        if (event == m_previewed)
            return false;
        m_previewed = event;
        // A consumed key stops here. Otherwise it continues to QDialog's filter and normal
        // delivery, and later filter calls for the same event see m_previewed and pass it through.
        if (previewKey(static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void VdxDialog::keyPressEvent(QKeyEvent* event)
{
    // Unlike QDialog, Esc and Enter do nothing unless the window asks for them.
    switch (dialogKey(event)) {
    case DialogKey::Enter:
        // With key preview on, a previewKey that returns true has already stopped Enter before
        // this point.
        press(enterTarget());
        event->accept();
        return;
    case DialogKey::Escape:
        press(m_escape);
        event->accept();
        return;
    case DialogKey::Other:
        break;
    }
    QDialog::keyPressEvent(event);
}

QAbstractButton* VdxDialog::enterTarget() const
{
    if (!m_enter)
        return nullptr;
    // A focused button inside this window wins over the registered Enter button, but only when an
    // Enter button is registered.
    auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
    return focused && focused->window() == this ? focused : m_enter.data();
}

void VdxDialog::press(QAbstractButton* button)
{
    // A hidden or disabled target makes the key do nothing.
    if (button && button->isVisible() && button->isEnabled())
        button->click();
}

void VdxDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // m_warped makes the warp one-shot, so later reactivations leave the pointer alone. The offset
    // counts from the frame's corner, title bar included.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_warp && !m_warped) {
        m_warped = true;
        tv::look::PointerService::instance().warp(frameGeometry().topLeft() + *m_warp);
    }
}

void VdxDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The backdrop follows every resize, keeping its margins from the new edges.
    placeBackdrop();
}

void VdxDialog::showEvent(QShowEvent* event)
{
    // Key preview must see keys of every control, including ones added late.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    installEventFilter(this); // keys sent to the window itself
    QDialog::showEvent(event);
}

void VdxDialog::placeBackdrop()
{
    // For example, margins 2,2,2,2 on a 411 x 78 window give the backdrop 2,2 with size 407 x 74.
    if (m_backdrop)
        m_backdrop->setGeometry(rect().marginsRemoved(m_backdropMargins));
}

} // namespace tv::vdx
