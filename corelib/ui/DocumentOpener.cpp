#include "DocumentOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace tv::ui {

namespace {

// Opens through QDesktopServices (xdg-open and friends).
class DesktopDocumentOpener final : public DocumentOpener
{
public:
    bool open(const QString& target) override
    {
        if (target.isEmpty())
            return false;
        // Plain paths and "www." addresses become file and web URLs.
        const QUrl url = QUrl::fromUserInput(target, QDir::currentPath(), QUrl::AssumeLocalFile);
        return url.isValid() && QDesktopServices::openUrl(url);
    }
};

} // namespace

DocumentOpener& DocumentOpener::real()
{
    static DesktopDocumentOpener desktop;
    return desktop;
}

} // namespace tv::ui
