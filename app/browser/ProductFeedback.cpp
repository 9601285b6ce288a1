/*
 * Adds a plain-text status label at the bottom of the window's layout and empties it on every
 * listRead from the browser. say sets its text, and the two static helpers build the messages for
 * a quick search without hits and for a new product the filters hide.
 */
#include "ProductFeedback.h"

#include "ProductBrowser.h"

#include <QDialog>
#include <QLabel>
#include <QLayout>

using namespace Qt::StringLiterals;

namespace tv::app {

ProductFeedback::ProductFeedback(QDialog& window, ProductBrowser& browser)
    : QObject(&window), m_line(new QLabel(&window))
{
    m_line->setObjectName(u"StatusLine"_s);
    // Plain text, so product names and codes with markup characters show as they are.
    m_line->setTextFormat(Qt::PlainText);
    // One line high even when empty, so the list does not jump.
    m_line->setMinimumHeight(m_line->fontMetrics().height() + 4);
    // In a window without a layout the label is still created as its child but not placed.
    if (window.layout())
        window.layout()->addWidget(m_line);
    // A message set after a re-read stays until the next one.
    connect(&browser, &ProductBrowser::listRead, m_line, &QLabel::clear);
}

QString ProductFeedback::noHits(const QString& code)
{
    return u"Szybkie szukanie: brak produktów dla „%1”."_s.arg(code);
}

QString ProductFeedback::hiddenByFilters(const QString& name)
{
    return u"Produkt „%1”: dodano, ukryty przez filtr."_s.arg(name);
}

void ProductFeedback::say(const QString& text)
{
    m_line->setText(text);
}

QString ProductFeedback::text() const
{
    return m_line->text();
}

} // namespace tv::app
