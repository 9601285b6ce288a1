/*
 * Shows a small tool window that reads a product code, typed or scanned. Key presses from both the
 * window and its edit field go to handleKey(): Enter closes with kEntered, and Escape empties the
 * field and closes with 0. ask() runs the window modally and returns whatever the field then
 * holds.
 */
#include "Tgetkod.h"

#include "look/Placement.h"
#include "look/TxiEdit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {

// A bar-code reader's sign, so the window says what it waits for at a glance.
QPixmap barcodePicture()
{
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(QRect(2, 8, 44, 32), QColor(0xF4, 0xF4, 0xF4));
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(QRect(2, 8, 43, 31));
    // Even-indexed entries are drawn as black bars of that width and odd ones are gaps, each step
    // adding one extra pixel. Drawing stops once x reaches 42, so the bars stay inside the frame.
    static constexpr int kBars[] = {2, 1, 1, 3, 1, 2, 1, 1, 2, 3, 1, 1, 2, 1, 3};
    int x = 6;
    for (int i = 0; i < int(std::size(kBars)) && x < 42; ++i) {
        if (i % 2 == 0)
            painter.fillRect(QRect(x, 12, kBars[i], 24), Qt::black);
        x += kBars[i] + 1;
    }
    painter.setPen(QPen(QColor(0xD0, 0x20, 0x20), 2));
    painter.drawLine(4, 24, 44, 24);
    return picture;
}

} // namespace

Tgetkod::Tgetkod(QWidget* owner) : QDialog(owner, Qt::Tool)
{
    setObjectName(u"getkod"_s);
    setWindowTitle(u"wprowadz kod"_s);

    auto* image = new QLabel(this);
    image->setObjectName(u"Image1"_s);
    image->setPixmap(barcodePicture());
    image->setGeometry(8, 8, 48, 48);

    auto* line1 = new QLabel(u"Możesz wprowadzić ręcznie zatwierdzając przyciskiem Enter"_s, this);
    line1->setObjectName(u"Label1"_s);
    line1->setGeometry(64, 8, 252, 16);
    auto* line2 = new QLabel(u"lub wycofać się przyciskiem Esc"_s, this);
    line2->setObjectName(u"Label2"_s);
    line2->setGeometry(64, 26, 252, 16);

    m_edit = new look::TxiEdit(this);
    m_edit->setObjectName(u"Edit1"_s);
    m_edit->setGeometry(64, 56, 250, 24);
    m_edit->applyScheme(0);
    // The filter lets the dialog see Enter and Escape before the edit field handles them.
    m_edit->installEventFilter(this);

    // Wide enough for the longer note in the font at hand.
    line1->adjustSize();
    line2->adjustSize();
    // The layout is fixed. The text column is as wide as the wider note or the 250-pixel field,
    // and the window adds the 64-pixel left column and an 8-pixel margin.
    const int textWidth = qMax(qMax(line1->width(), line2->width()), m_edit->width());
    line1->resize(textWidth, line1->height());
    line2->resize(textWidth, line2->height());
    setFixedSize(64 + textWidth + 8, 96);
}

QString Tgetkod::code() const
{
    return m_edit->text();
}

QString Tgetkod::ask(QWidget* owner)
{
    Tgetkod window(owner);
    if (owner)
        look::centreWindow(window, owner->frameGeometry());
    window.exec();
    return window.code();
}

bool Tgetkod::event(QEvent* event)
{
    // Each activation starts from an empty, focused field, so a code left from earlier is never
    // carried over.
    if (event->type() == QEvent::WindowActivate) {
        m_edit->clear();
        m_edit->setFocus();
    }
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QDialog::event(event);
}

bool Tgetkod::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress &&
        handleKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

bool Tgetkod::handleKey(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        done(kEntered);
        return true;
    }
    if (key == Qt::Key_Escape) {
        m_edit->clear();
        done(0);
        return true;
    }
    return false;
}

} // namespace tv::app
