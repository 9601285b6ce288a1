/*
 * Builds the controls of the user windows. Each factory creates its widget under the given parent,
 * which then owns it, sets its object name and fixed geometry, and returns it. guarded runs an
 * action and shows only util::AppError through ui::VdxSet::Dok1; any other exception passes
 * through. maskWithHash hides typed text.
 */
#include "UserWidgets.h"

#include "look/TxiEdit.h"
#include "look/XiButton.h"
#include "ui/VdxSet.h"
#include "util/AppError.h"

#include <QLabel>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace tv::zrforms::userui {

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    return l;
}

look::XiButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* b = new look::XiButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    return b;
}

QLineEdit* edit(QWidget* parent, const QString& name, const QRect& geometry)
{
    // Creates a look::TxiEdit but returns it as QLineEdit, so callers use only that interface.
    auto* e = new look::TxiEdit(parent);
    e->setObjectName(name);
    e->setGeometry(geometry);
    return e;
}

QPlainTextEdit* memo(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setGeometry(geometry);
    // Tab leaves the memo, as in the other fields.
    m->setTabChangesFocus(true);
    return m;
}

void guarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const util::AppError& e) {
        ui::VdxSet::Dok1(e.message(), true, 2);
    }
}

void maskWithHash(QLineEdit* edit)
{
    edit->setEchoMode(QLineEdit::Password);
    // Character code 35 is '#'.
    edit->setStyleSheet(u"lineedit-password-character: 35;"_s);
}

} // namespace tv::zrforms::userui
