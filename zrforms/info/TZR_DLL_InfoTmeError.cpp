/*
 * A fixed 556 x 175 modal alert that pairs two caption labels with two date-times in navy, next to
 * a warning icon. The constructor places every widget by absolute coordinates. setup fills the
 * texts, turns both day counts into date-time strings through momentText and centres the window.
 * OK accepts the dialog.
 */
#include "info/TZR_DLL_InfoTmeError.h"

#include "look/XiButton.h"
#include "util/DayCount.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>

namespace tv::zrforms {

using namespace Qt::StringLiterals;

TZR_DLL_InfoTmeError::TZR_DLL_InfoTmeError(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(u"TZR_DLL_InfoTmeError"_s);
    setModal(true);
    setFixedSize(556, 175);
    // This text stays only until setup replaces it with the given title.
    m_title = new QLabel(u"ALERROR !!!!!!"_s, this);
    m_title->setObjectName(u"Label1"_s);
    QFont big = m_title->font();
    big.setPointSize(16);
    big.setBold(true);
    m_title->setFont(big);
    m_title->setGeometry(12, 10, 420, 36);
    // Each line label is 22 pixels high at the given position and width.
    const auto line = [this](const QString& name, int x, int y, int w) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setGeometry(x, y, w, 22);
        return label;
    };
    m_label1 = line(u"Label2"_s, 12, 60, 185);
    m_label2 = line(u"Label3"_s, 12, 90, 185);
    m_time1 = line(u"Label4"_s, 200, 60, 230);
    m_time2 = line(u"Label5"_s, 200, 90, 230);
    for (auto* time : {m_time1, m_time2})
        time->setStyleSheet(u"color: navy;"_s);
    auto* picture = new QLabel(this);
    picture->setObjectName(u"Image1"_s);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(64, 64));
    picture->setGeometry(470, 20, 64, 64);
    auto* ok = new look::XiButton(u"OK"_s, this);
    ok->setObjectName(u"XiButton1"_s);
    ok->setGeometry(440, 125, 97, 41);
    // accept() ends exec() with QDialog::Accepted; there is no other button.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QString TZR_DLL_InfoTmeError::momentText(double days)
{
    // The day count goes through DayCount::toDateTime and is then written in this fixed pattern
    // whatever the locale, for example 2024-03-05 14:07:09.
    return util::DayCount::toDateTime(days).toString(u"yyyy-MM-dd HH:mm:ss"_s);
}

void TZR_DLL_InfoTmeError::setup(double first, double second, const QString& caption, const QString& title,
                                 const QString& firstLabel, const QString& secondLabel)
{
    setWindowTitle(caption);
    m_title->setText(title);
    m_label1->setText(firstLabel);
    m_label2->setText(secondLabel);
    m_time1->setText(momentText(first));
    m_time2->setText(momentText(second));
    // The window is centred on the primary screen's free area and left in place if there is none.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace tv::zrforms
