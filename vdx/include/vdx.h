/* Public interface of libvdx.so, the dialog library.
 *
 * Plain C functions only. Texts are zero-terminated Windows-1250; a null
 * pointer is empty text. Bools are bytes (0 false, anything else true).
 * A colour scheme is a byte 0..7 (above 7 keeps the designed look).
 * A text returned by the library belongs to it and stays valid until the next
 * call of the same export; copy it at once. No error ever leaves a call: a
 * failing dialog shows "Error in Vdialog1DLL: ..." and returns its fallback.
 */
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VDX_API __attribute__((visibility("default")))

/* Native window id of the host's main window (QWidget::winId()). */
typedef uintptr_t VdxWindowHandle;

/* ---- Library frame ------------------------------------------------------ */

/* Dialogs are owned by this window from now on; 0 or an unknown id changes nothing. */
VDX_API void syncappvxdll(VdxWindowHandle hostWindow);
/* Rectangle (screen pixels) on which most dialogs centre themselves. */
VDX_API void position(int32_t left, int32_t top, int32_t width, int32_t height);

/* ---- Message and question dialogs --------------------------------------- */

/* icon: 0 warning, 1 information, 2 error, other values none. */
VDX_API void Dok1(const char* text, uint8_t plain, uint8_t scheme, uint8_t icon);
/* Dok1 for a text Windows-1250 cannot hold (a character the user must find):
 * the text is UTF-8. */
VDX_API void Dok1Utf8(const char* text, uint8_t plain, uint8_t scheme, uint8_t icon);
/* windowColour: 0x00BBGGRR; icon: 0 information, 1 warning, 2 error. */
VDX_API void Dok2(const char* text, int32_t reserved, uint8_t plain, int32_t windowColour, uint8_t icon);
VDX_API void Dok4(const char* caption, const char* line1, const char* line2, const char* line3,
                  const char* line4, int32_t width, uint8_t scheme);
VDX_API void Dalarm2(const char* text, uint8_t scheme);
/* 1 for "Tak", 0 otherwise (and after a failure). */
VDX_API uint8_t Dtaknie1(const char* question, uint8_t scheme);
VDX_API uint8_t Dtaknie2(const char* question, uint8_t scheme, uint8_t keys);
/* 1 "Tak", 0 "Nie" or closed, -1 "Cofnij" (and after a failure). */
VDX_API int32_t Dtakniecancel1(const char* question, uint8_t scheme);
/* count 2..4; 1..4 for an item, 0 for "Anuluj" or closed. */
VDX_API uint8_t Dminimenu1(const char* caption, const char* item1, const char* item2, const char* item3,
                           const char* item4, uint8_t count, uint8_t scheme);

/* ---- Password dialogs ---------------------------------------------------- */

/* The typed password exactly as typed (empty when nothing was typed). */
VDX_API const char* Dpass(uint8_t scheme);
/* *result becomes empty text at once and, when the user confirms two equal
 * entries, the new password exactly as typed in the first box. */
VDX_API void Dsetpass(const char** result, uint8_t scheme);

/* ---- Text and number entry dialogs -------------------------------------- */

/* Short text (symbol); maxLength 0 = no limit; the filter refuses
 * . , / \ @ # $ % ( ) [ ] < > ? * " ^ { } - : ;  Empty text when cancelled.
 * Dgsymbol and Dgssymbol share one result text. */
VDX_API const char* Dgsymbol(const char* title, const char* prompt, uint8_t filter, uint8_t maxLength,
                             uint8_t scheme);
VDX_API const char* Dgssymbol(const char* title, const char* initial, const char* prompt, uint8_t filter,
                              uint8_t maxLength, uint8_t scheme);
/* One-line comment; empty text when cancelled. keys: Enter/Esc work. */
VDX_API const char* Dgcoment(const char* caption, int32_t reserved, uint8_t scheme, uint8_t keys);
/* 0..maximum (maximum 0: any number); the initial value after Esc, -1 after a failure. */
VDX_API int32_t Dgetnum2(const char* prompt, int32_t maximum, int32_t initial, uint8_t scheme);
/* Decimal number typed with "."; -1 when nothing was typed, after Esc or a failure. */
VDX_API double Dgetnum3(const char* caption, int32_t maxLength, uint8_t scheme, uint8_t keys);

/* ---- Date, time, month, year and duration pickers ------------------------ */

/* Date-times are day counts: day 0 = 1899-12-30, the fraction is the time of
 * day. The pickers work to whole seconds and have no cancel. */

#ifdef __cplusplus
#define VDX_STATIC_ASSERT static_assert
#else
#define VDX_STATIC_ASSERT _Static_assert
#endif

/* Filled by ddrok. */
typedef struct VdxYearRange
{
    int16_t firstYear;
    int16_t lastYear;
    uint8_t all;       /* "Wszystko" pressed */
    uint8_t cancelled; /* "Anuluj" pressed */
} VdxYearRange;
VDX_STATIC_ASSERT(sizeof(VdxYearRange) == 6, "VdxYearRange layout");
VDX_STATIC_ASSERT(offsetof(VdxYearRange, lastYear) == 2, "VdxYearRange layout");
VDX_STATIC_ASSERT(offsetof(VdxYearRange, all) == 4, "VdxYearRange layout");
VDX_STATIC_ASSERT(offsetof(VdxYearRange, cancelled) == 5, "VdxYearRange layout");

/* Date and time; the current moment after a failure. */
VDX_API double getdt(const char* caption, double initial, uint8_t scheme);
/* Date at midnight; the current moment after a failure. */
VDX_API double getdated(const char* caption, double initial, uint8_t scheme);
/* Month 1..12; 1 when closed without a choice or after a failure. Caption not shown. */
VDX_API int32_t getmc(const char* caption, uint8_t scheme);
/* Fills *result; a null result shows nothing. */
VDX_API void ddrok(VdxYearRange* result, const char* caption, uint8_t scheme);
/* Duration as days, hours, minutes; returns seconds without the odd seconds
 * (the given seconds after a failure). */
VDX_API int32_t codetsec(const char* caption, int32_t seconds, uint8_t scheme);

/* ---- Period pickers with shift presets ----------------------------------- */

/* Filled by getdtoddo and getdoddo. */
typedef struct VdxPeriod
{
    double from;
    double to;
    uint8_t cancelled; /* not closed with "OK" */
} VdxPeriod;
VDX_STATIC_ASSERT(sizeof(VdxPeriod) == 24, "VdxPeriod layout");
VDX_STATIC_ASSERT(offsetof(VdxPeriod, to) == 8, "VdxPeriod layout");
VDX_STATIC_ASSERT(offsetof(VdxPeriod, cancelled) == 16, "VdxPeriod layout");

/* "Od" - "Do" with times; a null result shows nothing. */
VDX_API void getdtoddo(VdxPeriod* result, const char* caption, double from, double to, uint8_t scheme);
/* Dates only: from and to at midnight. */
VDX_API void getdoddo(VdxPeriod* result, const char* caption, double from, double to, uint8_t scheme);

/* ---- Connection error window and INI editor ------------------------------ */

VDX_API void ddberror(const char* title, const char* subtitle, const char* iniPath, const char* database,
                      const char* errorText, uint8_t scheme);
VDX_API void dinieditor(const char* caption, const char* iniPath, int32_t reserved1, int32_t reserved2,
                        uint8_t scheme);

/* ---- Calculators and number keypad ---------------------------------------- */

/* Calculator at the mouse pointer: the result when confirmed with "OK", the
 * value otherwise (0 after a failure). Reserved arguments are ignored. */
VDX_API float MiniCalc(const char* caption, int32_t reserved1, int32_t reserved2, float value, uint8_t scheme,
                       int32_t reserved3);
/* The same for whole numbers; the result rounded, halves to the even neighbour. */
VDX_API int32_t MiniCalcInt(const char* caption, int32_t reserved1, int32_t reserved2, int32_t value,
                            uint8_t scheme, int32_t reserved3);
/* Number keypad: the entry on "OK", the value on "Anuluj", 0 when closed by the
 * close box; the value after a failure. */
VDX_API float Dcalcgetnum(const char* caption, int32_t reserved1, int32_t reserved2, float value,
                          uint8_t scheme, int32_t reserved3);
VDX_API int32_t Dcalcgetint(const char* caption, int32_t reserved1, int32_t reserved2, int32_t value,
                            uint8_t scheme, int32_t reserved3);

/* ---- Link and folder pickers, viewers, wait window, about box ------------- */

/* Address of an open browser tab or a Favorites shortcut; empty after "Anuluj". */
VDX_API const char* Dgetielink(const char* caption, uint8_t scheme);
/* The chosen folder below rootFolder ("/" between names, every occurrence of
 * rootLabel removed, case ignored); empty for the root or no choice. */
VDX_API const char* Dngetdir(const char* caption, const char* rootFolder, const char* rootLabel,
                             uint8_t scheme);
/* Edits a text file; it is written (created when missing) when the window closes. */
VDX_API void Dlistedit(const char* path, const char* caption, int32_t width, int32_t height, uint8_t scheme);
/* The last line of the file clicked; empty when none. */
VDX_API const char* Dlistget(const char* path, const char* caption, int32_t width, int32_t height,
                             uint8_t scheme);
/* Tip of the day; the answer carries no information. */
VDX_API uint8_t Dxtips(const char* tipsPath, const char* caption, uint8_t atStart, uint8_t scheme);
/* Rich-text (RTF) or plain text file viewer, modal. */
VDX_API void dvrft(const char* caption, const char* path, int32_t width, int32_t height, uint8_t scheme);
/* The same viewer without waiting: a positive reference, or -1 when one is
 * already open (it comes to the front instead). */
VDX_API int32_t showdvrft(const char* caption, const char* path, int32_t width, int32_t height,
                          uint8_t scheme);
/* Closes the viewer of showdvrft, if any. */
VDX_API void Closewdvrft(int32_t reserved);
/* Wait window with an animation (0 copying a file, 1 several files, 2 deleting,
 * 3 emptying the recycle bin, 4 moving to the recycle bin); a positive reference. */
VDX_API int32_t showwait(const char* text, uint8_t animation, uint8_t scheme);
/* Closes the wait window of a reference from showwait; other values do nothing. */
VDX_API void Closewait(int32_t reference);
/* Picture viewer (BMP, PNG, JPEG, icons), maximised; a click closes it. */
VDX_API void Dbmpview(const char* path, int32_t reserved1, int32_t reserved2);
/* About box; "plik, wersja" shows the program file's path, size, time and version. */
VDX_API void Daboutp(const char* programName, const char* version, int32_t reserved, uint8_t scheme);

#ifdef __cplusplus
}
#endif
