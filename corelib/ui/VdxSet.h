#pragma once

#include "vdx.h"

#include <QDateTime>
#include <QString>

class QWidget;

namespace tv::look {
class GradientBackdrop;
}

namespace tv::ui {

// The one way into the dialog library: each wrapper passes the caller's texts
// as Windows-1250 copies, copies a library-owned answer back into a QString at
// once, and adds nothing else; the library handles its own errors.
class VdxSet final
{
public:
    VdxSet() = delete;

    // Start-up hand-over: the library's dialogs belong to this window from now
    // on. A null window (a library without a window of its own) changes nothing.
    static void handOver(const QWidget* appWindow);

    // Always with the error icon. A text Windows-1250 cannot hold reaches the
    // box unchanged (through its UTF-8 form).
    static void Dok1(const QString& text, bool plain, int scheme);
    // The same box with the information icon, for a notice that is no error.
    static void Dok1Information(const QString& text, bool plain, int scheme);
    static bool Dtaknie1(const QString& question, int scheme);
    static void Dalarm2(const QString& text, int scheme);
    // Passwords come back in upper case: they are compared and stored so.
    static void Dpass(int scheme, QString& password);
    // Empty when the user gave up.
    static void Dsetpass(int scheme, QString& password);
    static void Dgsymbol(const QString& title, const QString& prompt, bool filter, int maxLength, int scheme,
                         QString& text);
    static void Dgssymbol(const QString& title, const QString& initial, const QString& prompt, bool filter,
                          int maxLength, int scheme, QString& text);
    // The reserved numbers are passed on rounded; callers pass 0 and scheme 0.
    static float MiniCalc(const QString& caption, int scheme, float reserved1, float reserved2, float value);
    static int MiniCalcInt(const QString& caption, int reserved1, int reserved2, int value, int scheme);
    static QDateTime getdt(const QString& caption, int scheme, const QDateTime& initial);
    static QDateTime getdated(const QString& caption, int scheme, const QDateTime& initial);
    static void getdoddo(const QString& caption, int scheme, const QDateTime& from, const QDateTime& to,
                         VdxPeriod& period);
    // The library ignores the caption.
    static int getmc(const QString& caption, int scheme);
    // An INI path Windows-1250 cannot hold is passed as no path at all.
    static void ddberror(const QString& title, const QString& subtitle, const QString& iniPath,
                         const QString& database, const QString& errorText, int scheme);

    static void Dgetielink(const QString& caption, int scheme, QString& address);

    // Placement rectangle for the next dialogs: the window's bounds, or the screen.
    static void vsCentreOnForm(const QWidget* window);
    static void vsCentreOnScreen();
    // Backdrop colours of a scheme; a scheme above 7 leaves the backdrop as it is.
    static void vsGradient(tv::look::GradientBackdrop* backdrop, int scheme);
    // Every character's Windows-1250 code c becomes 255 - c; its own inverse.
    static QString vsInvertText(const QString& text);
    // Folder chooser titled "Wybierz katalog"; folder is replaced (ending in
    // "/") when the user confirms one and left as it was on cancel.
    static void vsPickFolder(QWidget* owner, QString& folder);
    // The system temporary folder, ending in "/".
    static QString vsTempPath();

    static QString pickFolderTitle();
};

} // namespace tv::ui
