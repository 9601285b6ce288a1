/*
 * A modal tool window that shows an HTML text with OK and an optional Anuluj button. The
 * constructor builds the label, its ten pictures and the buttons; setup must then give the
 * caption, text, cancel visibility and size before the window is run. Link clicks go to
 * MysysWindow::OpenUrl. OK ends with result 1 and Anuluj with 0. placeControls lays out the label
 * and the bottom-right buttons after setup and on every resize.
 */
#include "info/TZR_DLL_InfoHTMLLabel.h"

#include "info/HtmlInfoText.h"
#include "look/XiButton.h"
#include "ui/HtmlLabel.h"
#include "ui/MysysWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace tv::zrforms {

using namespace Qt::StringLiterals;

namespace {
constexpr int kButtonWidth = 97;
constexpr int kButtonHeight = 41;
constexpr int kMargin = 5;

// The pictures the texts name as imgx0..imgx9.
QList<QPixmap> messagePictures(const QStyle* style)
{
    // There is one kind per digit the image marker can carry, and a picture's place in this list
    // is its number.
    const QStyle::StandardPixmap kinds[] = {QStyle::SP_MessageBoxInformation,
                                            QStyle::SP_MessageBoxWarning,
                                            QStyle::SP_MessageBoxCritical,
                                            QStyle::SP_MessageBoxQuestion,
                                            QStyle::SP_DialogApplyButton,
                                            QStyle::SP_DialogCancelButton,
                                            QStyle::SP_FileIcon,
                                            QStyle::SP_DirIcon,
                                            QStyle::SP_ComputerIcon,
                                            QStyle::SP_DriveHDIcon};
    QList<QPixmap> pictures;
    for (const auto kind : kinds)
        pictures.append(style->standardIcon(kind).pixmap(16, 16));
    return pictures;
}
} // namespace

TZR_DLL_InfoHTMLLabel::TZR_DLL_InfoHTMLLabel(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(u"TZR_DLL_InfoHTMLLabel"_s);
    setModal(true);
    m_label = new ui::HtmlLabel(this);
    m_label->setObjectName(u"JvHTLabel1"_s);
    // The pictures are taken from the current style once, at construction.
    m_label->setImages(messagePictures(style()));
    connect(m_label, &ui::HtmlLabel::linkActivated, this,
            [](const QString& target) { ui::MysysWindow::OpenUrl(target); });
    m_ok = new look::XiButton(u"OK"_s, this);
    m_ok->setObjectName(u"XiButton1"_s);
    m_cancel = new look::XiButton(u"Anuluj"_s, this);
    m_cancel->setObjectName(u"XiButton2"_s);
    for (auto* button : {m_ok, m_cancel})
        button->setFixedSize(kButtonWidth, kButtonHeight);
    // These are raw done() codes, so exec() returns 1 for OK and 0 for Anuluj, the same as a plain
    // reject.
    connect(m_ok, &QPushButton::clicked, this, [this] { done(1); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(0); });
}

void TZR_DLL_InfoHTMLLabel::setup(bool cancel, int sizeCode, const QString& caption, const QString& html,
                                  int width, int height)
{
    setWindowTitle(HtmlInfoText::caption(caption));
    m_label->setHtml(HtmlInfoText::withImages(html));
    m_cancel->setVisible(cancel);
    // An unknown size code asks for 0 x 0: a modal window nobody could see
    // or close. It gets just the room its buttons need instead.
    const QSize size = HtmlInfoText::sizeForCode(sizeCode, width, height)
                           .expandedTo(QSize(2 * kButtonWidth + 3 * kMargin, kButtonHeight + 2 * kMargin));
    // The floor is 2*97+3*5 = 209 wide by 41+2*5 = 51 high, so code 99 with 100 x 30 still gives
    // 209 x 51, and an unknown code gives exactly that.
    setFixedSize(size);
    // The controls are laid out here as well as on resize, so they match the new size before the
    // window is shown.
    placeControls();
    // The window is centred on the primary screen's free area and stays where it was if there is
    // no screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TZR_DLL_InfoHTMLLabel::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeControls();
}

void TZR_DLL_InfoHTMLLabel::placeControls()
{
    const int labelWidth = qMax(0, width() - 2 * kMargin);
    // The label spans the width less both margins and takes the height its wrapped text needs for
    // that width; qMax keeps the width from going negative.
    m_label->setGeometry(kMargin, kMargin, labelWidth, m_label->heightForWidth(labelWidth));
    const int top = height() - kMargin - kButtonHeight;
    m_cancel->move(width() - kMargin - kButtonWidth, top);
    // For a 500 x 450 window, Anuluj sits at x 398 and OK at x 296, both at y 404. OK keeps its
    // place even when Anuluj is hidden.
    m_ok->move(width() - 2 * (kMargin + kButtonWidth), top);
}

} // namespace tv::zrforms
