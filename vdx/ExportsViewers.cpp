// Exports of the link and folder pickers, list and file viewers, wait window
// and about box.
#include "BorderText.h"
#include "FailureGuard.h"
#include "TextResults.h"
#include "dialogs/Tbmpv.h"
#include "dialogs/Tdabout.h"
#include "dialogs/Tdlista.h"
#include "dialogs/Tdtips.h"
#include "dialogs/Tgetie1.h"
#include "dialogs/Tngetdir.h"
#include "dialogs/Tvrft.h"
#include "dialogs/Txwait.h"
#include "logic/BrowserSession.h"
#include "logic/TipsSettings.h"
#include "vdx.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QRandomGenerator>
#include <stdexcept>

using namespace tv::vdx;

namespace {

// Failure answer of the text exports here: a static empty string.
const char* const EmptyText = "";

// The one modeless viewer of showdvrft, and its reference.
QPointer<Tvrft> modelessViewer;
// Counter behind nextReference. showdvrft and showwait both draw from it, so their references
// never collide.
int32_t lastReference = 0;

// Open wait windows by reference.
QHash<int32_t, QPointer<Txwait>>& waitWindows()
{
    // Function-local static, created on first use. Only Closewait removes entries.
    static QHash<int32_t, QPointer<Txwait>> windows;
    return windows;
}

// After INT32_MAX the next reference is 1, so 0 is never handed out and stays free as showwait's
// failure answer.
int32_t nextReference()
{
    // Positive, never reused while the library is loaded (wraps after 2^31 calls).
    lastReference = lastReference == INT32_MAX ? 1 : lastReference + 1;
    return lastReference;
}

} // namespace

extern "C" {

const char* Dgetielink(const char* caption, uint8_t scheme)
{
    return guardedCall("Dgetielink", EmptyText, [&] {
        // The slot is emptied first, so it holds no earlier link while the picker is open.
        TextResults::store("Dgetielink", QString());
        Tgetie1 window;
        QStringList problems;
        // Problems are only logged as warnings; the picker still opens with the tabs that were
        // found.
        const QList<BrowserTab> tabs = BrowserSession::openTabs(QDir::homePath(), &problems);
        // A store that was refused only leaves its tabs out of the list.
        for (const QString& problem : std::as_const(problems))
            qWarning().noquote() << problem;
        window.setup(hostText(caption), tabs, scheme);
        window.runModal();
        return TextResults::store("Dgetielink", window.result());
    });
}

const char* Dngetdir(const char* caption, const char* rootFolder, const char* rootLabel, uint8_t scheme)
{
    return guardedCall("Dngetdir", EmptyText, [&] {
        // The slot is emptied first, as in the other text exports.
        TextResults::store("Dngetdir", QString());
        Tngetdir window;
        window.setup(hostText(caption), hostText(rootFolder), hostText(rootLabel), scheme);
        window.runModal();
        return TextResults::store("Dngetdir", window.result());
    });
}

void Dlistedit(const char* path, const char* caption, int32_t width, int32_t height, uint8_t scheme)
{
    guardedRun("Dlistedit", [&] {
        // Edit mode of the list window; nothing is returned.
        Tdlista window;
        window.setupEdit(hostText(path), hostText(caption), width, height, scheme);
        window.runModal();
    });
}

const char* Dlistget(const char* path, const char* caption, int32_t width, int32_t height, uint8_t scheme)
{
    return guardedCall("Dlistget", EmptyText, [&] {
        TextResults::store("Dlistget", QString());
        // Pick mode; the chosen entry is stored and returned, and an empty slot stays behind on
        // failure.
        Tdlista window;
        window.setupPick(hostText(path), hostText(caption), width, height, scheme);
        window.runModal();
        return TextResults::store("Dlistget", window.result());
    });
}

uint8_t Dxtips(const char* tipsPath, const char* caption, uint8_t atStart, uint8_t scheme)
{
    // Returns 1 only when the tips window was shown. An empty path, a path that is not a file, or
    // settings that say not to show give 0 without a window. A tips file that fails to load throws
    // with its error text, so the guard shows that text and returns 0.
    return guardedCall("Dxtips", uint8_t{0}, [&] {
        const QString path = hostText(tipsPath);
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return uint8_t{0};
        const bool setting = TipsSettings::showAtStart(path);
        if (!TipsSettings::shouldShow(hostBool(atStart), setting))
            return uint8_t{0};
        Tdtips window;
        TipsFile tips;
        QString error;
        if (!tips.load(path, &error))
            throw std::runtime_error(error.toStdString());
        window.setup(hostText(caption), tips, setting, scheme,
                     [](int bound) { return int(QRandomGenerator::global()->bounded(bound)); });
        window.runModal();
        // The show-at-start choice is written back after the window closes.
        TipsSettings::setShowAtStart(path, window.showAtStart());
        return uint8_t{1};
    });
}

void dvrft(const char* caption, const char* path, int32_t width, int32_t height, uint8_t scheme)
{
    guardedRun("dvrft", [&] {
        Tvrft window;
        window.setup(hostText(caption), hostText(path), width, height, scheme);
        window.runModal();
    });
}

int32_t showdvrft(const char* caption, const char* path, int32_t width, int32_t height, uint8_t scheme)
{
    // Only one modeless viewer exists at a time. If one is open it is brought to the front and -1
    // is returned, the same value as a failure, and no new reference is issued.
    return guardedCall("showdvrft", int32_t{-1}, [&] {
        if (modelessViewer) {
            modelessViewer->show();
            modelessViewer->raise();
            modelessViewer->activateWindow();
            return int32_t{-1};
        }
        // Allocated on the heap because it outlives this call. If setup throws, the catch deletes
        // it before anything else holds it.
        auto* viewer = new Tvrft;
        try {
            viewer->setup(hostText(caption), hostText(path), width, height, scheme);
        } catch (...) {
            delete viewer;
            throw;
        }
        viewer->setModal(false);
        // Closed by the user: destroyed, and the reference is forgotten with it.
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        // The QPointer clears itself when WA_DeleteOnClose destroys the viewer, which lets the
        // next showdvrft open a new one.
        modelessViewer = viewer;
        viewer->show();
        return nextReference();
    });
}

void Closewdvrft(int32_t)
{
    // Destroys the current modeless viewer, if there is one. The pointer is cleared first, so
    // later calls see no viewer.
    guardedRun("Closewdvrft", [] {
        if (Tvrft* viewer = modelessViewer.data()) {
            modelessViewer.clear();
            delete viewer;
        }
    });
}

int32_t showwait(const char* text, uint8_t animation, uint8_t scheme)
{
    // Any number of wait windows can be open, and each gets its own reference. 0 is the failure
    // answer and is never a valid reference.
    return guardedCall("showwait", int32_t{0}, [&] {
        auto* window = new Txwait;
        try {
            window->setup(hostText(text), animation, scheme);
        } catch (...) {
            delete window;
            throw;
        }
        window->show();
        const int32_t reference = nextReference();
        waitWindows().insert(reference, window);
        return reference;
    });
}

void Closewait(int32_t reference)
{
    guardedRun("Closewait", [&] {
        // References from showwait are always positive, so 0 (its failure answer) and negative
        // values are ignored.
        if (reference <= 0)
            return;
        // take removes the entry in every case. A window already destroyed leaves a null QPointer
        // and is skipped, and unknown or repeated references do nothing.
        const QPointer<Txwait> window = waitWindows().take(reference);
        if (window) {
            window->hide();
            window->deleteLater(); // once pending window messages are handled
        }
    });
}

void Dbmpview(const char* path, int32_t, int32_t)
{
    guardedRun("Dbmpview", [&] {
        Tbmpv window;
        window.setup(hostText(path));
        // The image viewer always opens maximized.
        window.setWindowState(Qt::WindowMaximized);
        window.runModal();
    });
}

void Daboutp(const char* programName, const char* version, int32_t, uint8_t scheme)
{
    // Modal about box for the given program name and version; nothing is returned.
    guardedRun("Daboutp", [&] {
        Tdabout window;
        window.setup(hostText(programName), hostText(version), scheme);
        window.runModal();
    });
}

} // extern "C"
