/*
 * Wraps the dialog library's C functions. QString arguments become temporary Windows-1250 byte
 * copies through Arg, booleans and small numbers are narrowed to bytes, and returned char pointers
 * are copied into QStrings before the wrapper returns. Dates cross the boundary as day counts
 * through util::DayCount. The folder chooser, temp path, backdrop and text inversion helpers work
 * without the library.
 */
#include "VdxSet.h"

#include "FolderPicker.h"
#include "look/GradientBackdrop.h"
#include "text/Win1250.h"
#include "util/DayCount.h"
#include "util/Rounding.h"

#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace tv::ui {

namespace {

// A zero-terminated Windows-1250 copy that lives for the whole call.
class Arg final
{
public:
    // The lossy conversion replaces characters Windows-1250 lacks rather than failing, so the call
    // always gets a string.
    explicit Arg(const QString& text) : m_bytes(text::toWin1250Lossy(text)) {}
    // The pointer is valid only while this temporary lives, which is until the end of the full
    // expression containing the library call.
    operator const char*() const { return m_bytes.constData(); }

private:
    QByteArray m_bytes;
};

std::uint8_t byte(int value)
{
    // Keeps the low 8 bits, so values above 255 wrap: a maxLength of 300 reaches the library as
    // 44.
    return std::uint8_t(value);
}

std::uint8_t flag(bool value)
{
    return value ? 1 : 0;
}

QString answer(const char* libraryText)
{
    // Copies the library-owned text into a QString straight away; the pointer is not kept.
    return text::fromWin1250(libraryText);
}

void okBox(const QString& text, bool plain, int scheme, int icon)
{
    // toWin1250 gives no value when a character cannot be encoded, and only then is the UTF-8
    // entry point used.
    if (const auto bytes = text::toWin1250(text))
        ::Dok1(bytes->constData(), flag(plain), byte(scheme), byte(icon));
    else // shown as it is, so the user sees the character the database refused
        ::Dok1Utf8(text.toUtf8().constData(), flag(plain), byte(scheme), byte(icon));
}

} // namespace

void VdxSet::handOver(const QWidget* appWindow)
{
    ::syncappvxdll(appWindow ? VdxWindowHandle(appWindow->winId()) : VdxWindowHandle(0));
}

void VdxSet::Dok1(const QString& text, bool plain, int scheme)
{
    okBox(text, plain, scheme, 2);
}

void VdxSet::Dok1Information(const QString& text, bool plain, int scheme)
{
    okBox(text, plain, scheme, 1);
}

bool VdxSet::Dtaknie1(const QString& question, int scheme)
{
    // Any non-zero library result counts as true.
    return ::Dtaknie1(Arg(question), byte(scheme)) != 0;
}

void VdxSet::Dalarm2(const QString& text, int scheme)
{
    ::Dalarm2(Arg(text), byte(scheme));
}

void VdxSet::Dpass(int scheme, QString& password)
{
    password = answer(::Dpass(byte(scheme))).toUpper();
}

void VdxSet::Dsetpass(int scheme, QString& password)
{
    // The library returns its text through this out-pointer, which starts out null.
    const char* result = nullptr;
    ::Dsetpass(&result, byte(scheme));
    password = answer(result).toUpper();
}

void VdxSet::Dgsymbol(const QString& title, const QString& prompt, bool filter, int maxLength, int scheme,
                      QString& text)
{
    text = answer(::Dgsymbol(Arg(title), Arg(prompt), flag(filter), byte(maxLength), byte(scheme)));
}

void VdxSet::Dgssymbol(const QString& title, const QString& initial, const QString& prompt, bool filter,
                       int maxLength, int scheme, QString& text)
{
    text = answer(
        ::Dgssymbol(Arg(title), Arg(initial), Arg(prompt), flag(filter), byte(maxLength), byte(scheme)));
}

float VdxSet::MiniCalc(const QString& caption, int scheme, float reserved1, float reserved2, float value)
{
    return ::MiniCalc(Arg(caption), std::int32_t(util::roundHalfEvenToInt(reserved1)),
                      std::int32_t(util::roundHalfEvenToInt(reserved2)), value, byte(scheme), 0);
}

int VdxSet::MiniCalcInt(const QString& caption, int reserved1, int reserved2, int value, int scheme)
{
    return ::MiniCalcInt(Arg(caption), reserved1, reserved2, value, byte(scheme), 0);
}

QDateTime VdxSet::getdt(const QString& caption, int scheme, const QDateTime& initial)
{
    // The initial date goes in as a day count and the library's answer comes back the same way,
    // through the paired DayCount conversions.
    const double days = util::DayCount::fromDateTime(initial);
    return util::DayCount::toDateTime(::getdt(Arg(caption), days, byte(scheme)));
}

QDateTime VdxSet::getdated(const QString& caption, int scheme, const QDateTime& initial)
{
    const double days = util::DayCount::fromDateTime(initial);
    return util::DayCount::toDateTime(::getdated(Arg(caption), days, byte(scheme)));
}

// The library fills period in place; the range is passed as two day counts.
void VdxSet::getdoddo(const QString& caption, int scheme, const QDateTime& from, const QDateTime& to,
                      VdxPeriod& period)
{
    ::getdoddo(&period, Arg(caption), util::DayCount::fromDateTime(from), util::DayCount::fromDateTime(to),
               byte(scheme));
}

int VdxSet::getmc(const QString& caption, int scheme)
{
    return ::getmc(Arg(caption), byte(scheme));
}

void VdxSet::ddberror(const QString& title, const QString& subtitle, const QString& iniPath,
                      const QString& database, const QString& errorText, int scheme)
{
    // A path the library's text cannot hold would reach it with "?" in place of
    // letters and name another file, which the window could then write.
    const QString path = text::fitsWin1250(iniPath) ? iniPath : QString();
    // A warning is logged only when the path was dropped.
    if (path != iniPath)
        qWarning().noquote() << text::unencodableMessage(u"INI"_s, iniPath);
    ::ddberror(Arg(title), Arg(subtitle), Arg(path), Arg(database), Arg(errorText), byte(scheme));
}

void VdxSet::Dgetielink(const QString& caption, int scheme, QString& address)
{
    address = answer(::Dgetielink(Arg(caption), byte(scheme)));
}

void VdxSet::vsCentreOnForm(const QWidget* window)
{
    if (!window)
        return;
    // frameGeometry includes the title bar and borders, so the rectangle covers the whole window
    // as drawn on screen.
    const QRect r = window->frameGeometry();
    ::position(r.left(), r.top(), r.width(), r.height());
}

void VdxSet::vsCentreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the rectangle is empty and the library gets a 0 by 0 area.
    const QRect r = screen ? screen->geometry() : QRect();
    ::position(0, 0, r.width(), r.height());
}

void VdxSet::vsGradient(tv::look::GradientBackdrop* backdrop, int scheme)
{
    if (backdrop)
        backdrop->applyScheme(scheme);
}

QString VdxSet::vsInvertText(const QString& text)
{
    QByteArray bytes = text::toWin1250Lossy(text);
    // Works on bytes: code 65 becomes 190 and 190 becomes 65 again, but a character the lossy
    // conversion replaced does not come back.
    for (char& c : bytes)
        c = char(255 - static_cast<unsigned char>(c));
    return text::fromWin1250(bytes);
}

QString VdxSet::pickFolderTitle()
{
    return u"Wybierz katalog"_s;
}

void VdxSet::vsPickFolder(QWidget* owner, QString& folder)
{
    // The chooser starts on the desktop, or in the home folder when the desktop path does not
    // exist.
    QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!QDir(start).exists())
        start = QDir::homePath();
    const auto chosen = FolderPicker::instance().pickFolder(owner, pickFolderTitle(), start);
    // A cancelled or empty choice returns before folder is touched.
    if (!chosen || chosen->isEmpty())
        return;
    // Native separators become '/' and one trailing '/' is added, so C:\Data becomes C:/Data/.
    folder = QDir::fromNativeSeparators(*chosen);
    if (!folder.endsWith(u'/'))
        folder += u'/';
}

QString VdxSet::vsTempPath()
{
    QString path = QDir::tempPath();
    // The '/' is added only when missing, so the result ends in exactly one.
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

} // namespace tv::ui
