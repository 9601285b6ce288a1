/*
 * Opens targets through the desktop and lets a replacement take over process-wide. instance()
 * answers the opener given to setInstance while one is set, and otherwise a desktop opener created
 * on first use. Passing null to setInstance brings the desktop opener back. The replacement is not
 * owned, so it must outlive its use.
 */
#include "DesktopDocumentOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace tv::ui {

bool DesktopDocumentOpener::open(const QString& target)
{
    // An empty target is refused before any URL is built.
    if (target.isEmpty())
        return false;
    // Plain paths and "www." addresses become file and web URLs.
    const QUrl url = QUrl::fromUserInput(target, QDir::currentPath(), QUrl::AssumeLocalFile);
    // An unparsable target answers false without asking the desktop.
    return url.isValid() && QDesktopServices::openUrl(url);
}

namespace {
DocumentOpener*& replacement()
{
    // A function-local static, so it is null before any caller reads it, whatever the order of
    // static initialisation.
    static DocumentOpener* opener = nullptr;
    return opener;
}
} // namespace

DocumentOpener& DocumentOpener::instance()
{
    static DesktopDocumentOpener desktop;
    DocumentOpener* r = replacement();
    return r ? *r : desktop;
}

void DocumentOpener::setInstance(DocumentOpener* opener)
{
    replacement() = opener;
}

} // namespace tv::ui
