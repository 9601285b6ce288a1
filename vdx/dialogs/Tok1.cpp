#include "Tok1.h"

#include "Artwork.h"
#include "DialogSizing.h"
#include "look/Fonts.h"
#include "look/XiButton.h"

#include <QFontMetrics>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace tv::vdx {

namespace {

constexpr int designedHeight = 79;

} // namespace

Tok1::Tok1() : VdxDialog(u"Tok1"_s, Frame::ToolWindow)
{
    setWindowTitle(u" "_s);
    resize(376, designedHeight);
    addBackdrop();
    m_label = addLabel(u"Label1"_s, QPoint(8, 4), tv::look::arialFont(15));
    m_image = new QLabel(this);
    m_image->setObjectName(u"Image2"_s);
    m_image->setGeometry(8, 24, 48, 48);
    m_image->setAlignment(Qt::AlignCenter);
    m_ok = addButton(u"XiButton1"_s, u"OK"_s, QRect(64, 40, 217, 33));
    m_ok->setFont(tv::look::arialFont(13, true));
    addSchemeLabel(m_label);
    connect(m_ok, &QAbstractButton::clicked, this, &QDialog::accept);
}

void Tok1::setupOk1(const QString& text, bool plain, int scheme, int iconCode)
{
    const int textWidth = QFontMetrics(m_label->font()).horizontalAdvance(text);
    const int width = DialogSizing::ok1Width(textWidth);
    resize(width, designedHeight);
    m_ok->resize(DialogSizing::ok1ButtonWidth(width), m_ok->height());
    centreOnPlacement();
    static constexpr Icon ok1Icons[] = {Icon::Warning, Icon::Information, Icon::Error};
    showIcon(iconCode >= 0 && iconCode < 3 ? ok1Icons[iconCode] : Icon::None);
    setText(text, plain);
    applyScheme(scheme);
}

void Tok1::setupOk2(const QString& text, bool plain, const QColor& windowColour, int iconCode)
{
    static constexpr Icon ok2Icons[] = {Icon::Information, Icon::Warning, Icon::Error};
    showIcon(iconCode >= 0 && iconCode < 3 ? ok2Icons[iconCode] : Icon::None);
    setWindowColour(windowColour);
    setText(text, plain);
}

void Tok1::setText(const QString& text, bool plain)
{
    QFont font = m_label->font();
    font.setBold(!plain);
    m_label->setFont(font);
    m_label->setText(text);
    m_label->adjustSize();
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
    m_image->setVisible(icon != Icon::None);
}

} // namespace tv::vdx
