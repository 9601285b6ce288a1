/*
 * Sets the application's override cursor on construction and restores it on destruction. m_set
 * records whether a cursor was set, so the destructor restores only what this guard pushed, and
 * nested guards unwind in reverse order.
 */
#include "WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace tv::ui {

WaitCursor::WaitCursor() : m_set(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
{
    if (m_set)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor()
{
    if (m_set)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace tv::ui
