/*
 * A crop widget. layoutPicture() fits the picture inside kBorder and records the shown rectangle
 * and the scale. The four insets place the crop lines relative to that rectangle, in screen
 * pixels. A press grabs the lines near the cursor, moves shift their insets, and release
 * normalises the insets and emits clicked(). cropped() divides the insets by the scale to cut the
 * picture at its own resolution.
 */
#include "TCropImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tv::zrforms {

TCropImage::TCropImage(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(50, 50);
    setMouseTracking(true);
    clear();
}

void TCropImage::setPicture(const QImage& picture)
{
    m_picture = picture;
    layoutPicture();
    m_insets = {2 * kLineWidth, 2 * kLineWidth, 2 * kLineWidth, 2 * kLineWidth};
    update();
}

void TCropImage::clear()
{
    m_picture = QImage();
    layoutPicture();
    // With no picture, each line sits 40% of the widget's width or height in from its side, for
    // example 141 pixels for a width of 353.
    m_insets = {width() * 40 / 100, width() * 40 / 100, height() * 40 / 100, height() * 40 / 100};
    update();
}

void TCropImage::setInsets(const Insets& insets)
{
    m_insets = insets;
    normalise();
    update();
}

void TCropImage::layoutPicture()
{
    const QRect inner = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    if (m_picture.isNull() || inner.isEmpty()) {
        m_shown = inner;
        m_scale = 1.0;
        return;
    }
    const QSize own = m_picture.size();
    // Pictures that already fit keep their size; larger ones shrink with their aspect ratio kept
    // and are never enlarged.
    const QSize fitted =
        own.boundedTo(inner.size()) == own ? own : own.scaled(inner.size(), Qt::KeepAspectRatio);
    m_shown = QRect(inner.x() + (inner.width() - fitted.width()) / 2,
                    inner.y() + (inner.height() - fitted.height()) / 2, fitted.width(), fitted.height());
    // Takes the mean of both ratios because rounding makes them differ. A 694x678 picture in a
    // 347x339 area is shown at 347x339 with scale 0.5.
    m_scale = (double(fitted.width()) / own.width() + double(fitted.height()) / own.height()) / 2.0;
}

QImage TCropImage::cropped() const
{
    if (m_picture.isNull() || m_scale <= 0)
        return {};
    // Converts shown pixels to picture pixels: at scale 0.5 an inset of 10 becomes 20. left and
    // top are the offsets, and width and height are what remains.
    const auto real = [this](int inset) { return int(std::lround(inset / m_scale)); };
    const int left = real(m_insets.left);
    const int top = real(m_insets.top);
    const int width = m_picture.width() - left - real(m_insets.right);
    const int height = m_picture.height() - top - real(m_insets.bottom);
    // Insets that use up the whole picture give a null image.
    if (width <= 0 || height <= 0)
        return {};
    return m_picture.copy(left, top, width, height);
}

void TCropImage::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!m_picture.isNull())
        p.drawImage(m_shown, m_picture);
    p.setPen(QPen(Qt::blue, kLineWidth));
    const int x1 = m_shown.left() + m_insets.left;
    const int x2 = m_shown.right() - m_insets.right;
    const int y1 = m_shown.top() + m_insets.top;
    const int y2 = m_shown.bottom() - m_insets.bottom;
    // The lines run across the whole widget, not only the picture, and edgesAt() tests only one
    // coordinate, so a line can be grabbed anywhere along it.
    p.drawLine(x1, rect().top(), x1, rect().bottom());
    p.drawLine(x2, rect().top(), x2, rect().bottom());
    p.drawLine(rect().left(), y1, rect().right(), y1);
    p.drawLine(rect().left(), y2, rect().right(), y2);
}

void TCropImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPicture();
}

int TCropImage::edgesAt(QPoint at) const
{
    int edges = None;
    const auto near = [](int a, int b) { return std::abs(a - b) <= kGrabDistance; };
    // Left is tested before right and top before bottom, so when two lines lie within
    // kGrabDistance of the cursor only one per axis is taken.
    if (near(at.x(), m_shown.left() + m_insets.left))
        edges |= Left;
    else if (near(at.x(), m_shown.right() - m_insets.right))
        edges |= Right;
    if (near(at.y(), m_shown.top() + m_insets.top))
        edges |= Top;
    else if (near(at.y(), m_shown.bottom() - m_insets.bottom))
        edges |= Bottom;
    return edges;
}

void TCropImage::updateCursor(int edges)
{
    const bool horizontal = edges & (Left | Right);
    const bool vertical = edges & (Top | Bottom);
    if (horizontal && vertical)
        setCursor(((edges & Left) != 0) == ((edges & Top) != 0) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    else if (horizontal)
        setCursor(Qt::SizeHorCursor);
    else if (vertical)
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();
}

void TCropImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // If no line is near, m_grabbed stays None, so later moves only update the cursor.
    m_grabbed = edgesAt(event->position().toPoint());
    updateCursor(m_grabbed);
}

void TCropImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_grabbed == None) {
        updateCursor(edgesAt(at));
        return;
    }
    // During the drag the insets follow the cursor freely, even below zero or across the opposite
    // line; normalise() settles them on release.
    if (m_grabbed & Left)
        m_insets.left = at.x() - m_shown.left();
    if (m_grabbed & Right)
        m_insets.right = m_shown.right() - at.x();
    if (m_grabbed & Top)
        m_insets.top = at.y() - m_shown.top();
    if (m_grabbed & Bottom)
        m_insets.bottom = m_shown.bottom() - at.y();
    update();
}

void TCropImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_grabbed = None;
    normalise();
    update();
    // Emitted on every left release; the loader rebuilds its preview from it.
    Q_EMIT clicked();
}

void TCropImage::normalise()
{
    // Lines dragged past each other change places.
    const int width = m_shown.width();
    const int height = m_shown.height();
    // For example, width 300 with left 200 and right 150 puts the left line at 200 and the right
    // at 150. After the swap, left is 150 and right is 100: the same two lines, in order.
    if (m_insets.left > width - m_insets.right) {
        const int left = width - m_insets.right;
        m_insets.right = width - m_insets.left;
        m_insets.left = left;
    }
    if (m_insets.top > height - m_insets.bottom) {
        const int top = height - m_insets.bottom;
        m_insets.bottom = height - m_insets.top;
        m_insets.top = top;
    }
    // Lines dragged outside the picture are pulled back to its edge.
    m_insets.left = std::max(0, m_insets.left);
    m_insets.right = std::max(0, m_insets.right);
    m_insets.top = std::max(0, m_insets.top);
    m_insets.bottom = std::max(0, m_insets.bottom);
}

} // namespace tv::zrforms
