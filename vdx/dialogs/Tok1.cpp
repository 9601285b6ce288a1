/*
 * Shows a message with an optional icon and one OK button, which both Enter and Esc press. Both
 * setups go through setText, which sets the font weight and lays the text out within the widest
 * window less chrome. setText then moves the icon and the button down by the extra height of any
 * further lines. setupOk1 then sizes the window to the text and the button to the window, centres
 * it and applies a scheme. setupOk2 keeps the designed size unless the text takes several lines,
 * and it only sets the window colour.
 */
#include "Tok1.h"

#include "Artwork.h"
#include "DialogSizing.h"
#include "look/Fonts.h"
#include "look/XiButton.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace tv::vdx {

namespace {

constexpr int designedHeight = 79;
constexpr int designedWidth = 376;
constexpr int chrome = 65; // window width beyond the text
constexpr QPoint designedImage(8, 24);
constexpr QPoint designedButton(64, 40);

} // namespace

Tok1::Tok1() : VdxDialog(u"Tok1"_s, Frame::ToolWindow)
{
    setWindowTitle(u" "_s);
    resize(designedWidth, designedHeight);
    addBackdrop();
    m_label = addLabel(u"Label1"_s, QPoint(8, 4), tv::look::arialFont(15));
    m_image = new QLabel(this);
    m_image->setObjectName(u"Image2"_s);
    m_image->setGeometry(QRect(designedImage, QSize(48, 48)));
    m_image->setAlignment(Qt::AlignCenter);
    m_ok = addButton(u"XiButton1"_s, u"OK"_s, QRect(designedButton, QSize(217, 33)));
    m_ok->setFont(tv::look::arialFont(13, true));
    addSchemeLabel(m_label);
    connect(m_ok, &QAbstractButton::clicked, this, &QDialog::accept);
    setEnterButton(m_ok);
    setEscapeButton(m_ok);
}

void Tok1::setupOk1(const QString& text, bool plain, int scheme, int iconCode)
{
    // One line is measured in the designed font, before the weight is set.
    const int lineWidth = QFontMetrics(m_label->font()).horizontalAdvance(text);
    const DialogSizing::TextBlock block = setText(text, plain);
    // A single line uses the width measured before setText. A block of several lines uses the
    // width layOutText returned.
    const int width = DialogSizing::ok1Width(block.multiLine ? block.width : lineWidth);
    resize(width, designedHeight + block.extraHeight);
    // The button width follows the window width worked out just above.
    m_ok->resize(DialogSizing::ok1ButtonWidth(width), m_ok->height());
    centreOnPlacement();
    // Here codes 0, 1 and 2 map to warning, information and error. setupOk2 swaps the first two,
    // and any other code shows no icon.
    static constexpr Icon ok1Icons[] = {Icon::Warning, Icon::Information, Icon::Error};
    showIcon(iconCode >= 0 && iconCode < 3 ? ok1Icons[iconCode] : Icon::None);
    applyScheme(scheme);
}

void Tok1::setupOk2(const QString& text, bool plain, const QColor& windowColour, int iconCode)
{
    static constexpr Icon ok2Icons[] = {Icon::Information, Icon::Warning, Icon::Error};
    showIcon(iconCode >= 0 && iconCode < 3 ? ok2Icons[iconCode] : Icon::None);
    setWindowColour(windowColour);
    // The designed size, grown only as far as several lines need.
    const DialogSizing::TextBlock block = setText(text, plain);
    if (block.multiLine)
        resize(std::max(designedWidth, DialogSizing::ok1Width(block.width)),
               designedHeight + block.extraHeight);
}

DialogSizing::TextBlock Tok1::setText(const QString& text, bool plain)
{
    QFont font = m_label->font();
    // plain gives regular text, otherwise bold, on the label's own font.
    font.setBold(!plain);
    m_label->setFont(font);
    // chrome, 65 pixels, is held back from the widest window for the space around the text.
    const DialogSizing::TextBlock block = layOutText(m_label, text, widestWindow() - chrome);
    // Icon and button stay below the last line.
    m_image->move(designedImage + QPoint(0, block.extraHeight));
    m_ok->move(designedButton + QPoint(0, block.extraHeight));
    return block;
}

void Tok1::showIcon(Icon icon)
{
    m_icon = icon;
    switch (icon) {
    case Icon::Information:
        m_image->setPixmap(Artwork::information(40));
        break;
    case Icon::Warning:
        m_image->setPixmap(Artwork::warning(40));
        break;
    case Icon::Error:
        m_image->setPixmap(Artwork::error(40));
        break;
    case Icon::None:
        m_image->clear();
        break;
    }
    // The icon label is hidden for None, so no empty square shows.
    m_image->setVisible(icon != Icon::None);
}

} // namespace tv::vdx
