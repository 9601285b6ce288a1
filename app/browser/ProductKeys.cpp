#include "ProductKeys.h"

#include "T_pb.h"
#include "data/SlotGuard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QTableView>
#include <QWidget>

namespace tv::app {

ProductKeys::ProductKeys(T_pb& window) : QObject(&window), m_window(window)
{
    // A window shortcut comes before the focused control's own use of F4.
    auto* f4 = new QShortcut(QKeySequence(Qt::Key_F4), &window);
    f4->setContext(Qt::WindowShortcut);
    connect(f4, &QShortcut::activated, &window, &T_pb::quickSearch);

    QTableView* grid = window.ui().grid;
    grid->setTabKeyNavigation(false);
    grid->installEventFilter(this);
    // On the viewport: the list's own double-click signal is lost when the
    // first click moves the current row and the list re-reads its rows.
    grid->viewport()->installEventFilter(this);
}

bool ProductKeys::eventFilter(QObject* watched, QEvent* event)
{
    QTableView* grid = m_window.ui().grid;
    if (event->type() == QEvent::MouseButtonDblClick && watched == grid->viewport()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && grid->indexAt(mouse->position().toPoint()).isValid())
            edit();
        return false;
    }
    if (event->type() != QEvent::KeyPress || watched != grid)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    ProductCommands& commands = m_window.commands();
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Taken here, so that no default button of the window fires as well.
        edit();
        return true;
    case Qt::Key_Insert:
        if (m_window.editMode() && commands.canAdd())
            guarded([&commands] { commands.add(); });
        return true;
    case Qt::Key_Delete:
        if (m_window.editMode() && commands.canChange())
            guarded([&commands] { commands.remove(); });
        return true;
    default:
        return false;
    }
}

void ProductKeys::edit()
{
    ProductCommands& commands = m_window.commands();
    if (m_window.editMode() && commands.canChange())
        guarded([&commands] { commands.edit(); });
}

} // namespace tv::app
