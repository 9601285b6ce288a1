/* Public interface of libzrforms.so, the shared-forms library. */
#pragma once

#include "zrforms_log1view.h"

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZRF_API __attribute__((visibility("default")))

/* Adopts the host's application window and opens the host's station settings
   file in the given folder. Call once, before any other export. */
ZRF_API void DllSetPath(int32_t appWindow, const char* settingsFolder);

/* Interface version of the library: 2. */
ZRF_API int32_t MyVer(void);

/* Photo loader: a picture from a file or the clipboard, cropped and stored
   as JPEG in FOTOGRAFIE under (idp, id1) on the host's photo-database
   handle. limitMb 0 means 3. 1 when stored, 0 otherwise. */
ZRF_API int32_t QDLLFOTO_LI(int32_t photoDb, int32_t idp, int32_t id1, int32_t limitMb, const char* caption);

/* SQL window over the host's main database (handle 0: the window's first
   query fails inside the window). */
ZRF_API void QDLLEdytorSQL(uint32_t mainDb);

/* HTML message with OK (and Anuluj when cancel is 1); size code 0..3 or 99
   (width and height taken). 1 when OK was pressed, 0 otherwise. */
ZRF_API int32_t QDLLHtmlLabel(uint8_t cancel, uint8_t sizeCode, const char* caption, const char* html,
                              int32_t width, int32_t height);
/* Shows the modeless page window, created on first use. The arguments are not used. Returns 0. */
ZRF_API int32_t QDLLHtmlFB(uint8_t unused1, int32_t unused2, int32_t unused3);
/* Closes the page window when there is one; it is kept for the next QDLLHtmlFB. */
ZRF_API void QDLLHtmlFBClose(void);
/* Alert naming two date-times (day counts, day 0 = 1899-12-30). */
ZRF_API void QDLLTimeError(double first, double second, const char* caption, const char* title,
                           const char* firstLabel, const char* secondLabel);

/* On-screen keyboard; password mode non-zero shows "#" for every character.
   The typed text after OK, "" otherwise; valid until the next call. */
ZRF_API const char* QDLLTSKEY(const char* prompt, uint8_t passwordMode);

/* Crash-report settings window (needs DllSetPath first). 1 when saved. */
ZRF_API uint8_t QDLLLOG_EUREKASET(void);

/* File loader: adds a document to PLIKI (mode 0, id = product) or changes a
   stored one (mode 1, id = file) inside the host's file-database handle;
   showLevel non-zero shows the access-level choice. 1 when confirmed. */
ZRF_API int32_t QDLLBFILE_LF(int32_t fileDb, int32_t mode, int32_t id, int32_t unused, uint8_t showLevel,
                             const char* caption);

/* ---- User windows --------------------------------------------------------- */

#ifdef __cplusplus
#define ZRF_STATIC_ASSERT static_assert
#else
#define ZRF_STATIC_ASSERT _Static_assert
#endif

/* Written by QDLLUSER_F1 and QDLLUSER_LIST. The texts stay valid until the
   next call of the same export; empty texts when nothing was picked. */
typedef struct ZrUserPick
{
    int32_t id; /* 0: nothing picked */
    const char* surname;
    const char* firstName;
    const char* details; /* surname, first name, function, department; two blanks between */
} ZrUserPick;
ZRF_STATIC_ASSERT(sizeof(ZrUserPick) == 32, "ZrUserPick layout");
ZRF_STATIC_ASSERT(offsetof(ZrUserPick, surname) == 8, "ZrUserPick layout");
ZRF_STATIC_ASSERT(offsetof(ZrUserPick, firstName) == 16, "ZrUserPick layout");
ZRF_STATIC_ASSERT(offsetof(ZrUserPick, details) == 24, "ZrUserPick layout");

/* Call record of QDLLUSER_F1, passed by value. Pointer slots take 8 bytes;
   the reserved areas keep their sizes. */
typedef struct ZrUserCall
{
    const char* caption;
    const char* permissionNames[30];
    const char* levelLists[4];  /* comma-separated choices; empty hides the list */
    const char* permissionInfo; /* HTML help of the permission editor; empty hides "INFO" */
    uint8_t reserved1[120];
    int64_t permissionCount; /* low byte read */
    int64_t departmentType;  /* low byte read */
    uint8_t reserved2[504];
    uint8_t showAdminButtons; /* 0: picking only */
    uint8_t reserved3[599];
} ZrUserCall;
ZRF_STATIC_ASSERT(offsetof(ZrUserCall, permissionNames) == 8, "ZrUserCall layout");
ZRF_STATIC_ASSERT(offsetof(ZrUserCall, levelLists) == 248, "ZrUserCall layout");
ZRF_STATIC_ASSERT(offsetof(ZrUserCall, permissionInfo) == 280, "ZrUserCall layout");
ZRF_STATIC_ASSERT(offsetof(ZrUserCall, reserved1) == 288, "ZrUserCall layout");
ZRF_STATIC_ASSERT(offsetof(ZrUserCall, permissionCount) == 408, "ZrUserCall layout");
ZRF_STATIC_ASSERT(offsetof(ZrUserCall, departmentType) == 416, "ZrUserCall layout");
ZRF_STATIC_ASSERT(offsetof(ZrUserCall, showAdminButtons) == 928, "ZrUserCall layout");
ZRF_STATIC_ASSERT(sizeof(ZrUserCall) == 1528, "ZrUserCall layout");

/* User administration on the host's main-database handle. */
ZRF_API void QDLLUSER_F1(ZrUserPick* result, int32_t mainDb, ZrUserCall call);
/* Compact list of active users at the pointer. */
ZRF_API void QDLLUSER_LIST(ZrUserPick* result, int32_t mainDb, const char* caption, int32_t unused);
/* Remembers the password for automatic login (needs DllSetPath first). */
ZRF_API void QDLLUSER_AUTOLSET(uint8_t autoLoginOn);
/* Tells that the remembered password was refused. */
ZRF_API void QDLLUSER_ALERT(void);

/* Dictionaries. The pick of QDLLSl_1 and QDLLSlEX: the entry's id (0 when
   nothing was picked) and its phrase ("" then), valid until the next call
   of the same export. */
typedef struct ZrDictionaryPick
{
    int32_t id;
    const char* phrase;
} ZrDictionaryPick;

/* What QDLLSlEX is opened with (passed by value). Types: the low byte is read. */
typedef struct ZrDictionaryExCall
{
    const char* caption;      /* window title */
    const char* phraseTitle;  /* title of the phrase column */
    const char* initialGroup; /* starting group filter; null or "": none */
    uint8_t reserved1[8];
    const char* groupTitle; /* title of the group dictionary window */
    uint8_t reserved2[16];
    int64_t type;      /* grouped type (SLOWNIKEX.TYP) */
    int64_t groupType; /* simple type of the groups (SLOWNIK.TYP) */
    uint8_t reserved3[48];
    uint8_t hideEditing;    /* 1: no adding, editing or deleting */
    uint8_t groupShowPanel; /* group dictionary window: its add/delete panel */
    uint8_t groupShowEdit;  /* group dictionary window: its "Edytuj" button */
    uint8_t reserved4[101];
} ZrDictionaryExCall;

#ifdef __cplusplus
static_assert(sizeof(ZrDictionaryPick) == 16 && offsetof(ZrDictionaryPick, phrase) == 8);
static_assert(offsetof(ZrDictionaryExCall, phraseTitle) == 8 &&
              offsetof(ZrDictionaryExCall, initialGroup) == 16 &&
              offsetof(ZrDictionaryExCall, groupTitle) == 32 && offsetof(ZrDictionaryExCall, type) == 56 &&
              offsetof(ZrDictionaryExCall, groupType) == 64 &&
              offsetof(ZrDictionaryExCall, hideEditing) == 120 &&
              offsetof(ZrDictionaryExCall, groupShowPanel) == 121 &&
              offsetof(ZrDictionaryExCall, groupShowEdit) == 122 && sizeof(ZrDictionaryExCall) == 224);
#else
_Static_assert(sizeof(ZrDictionaryPick) == 16 && offsetof(ZrDictionaryPick, phrase) == 8, "pick layout");
_Static_assert(offsetof(ZrDictionaryExCall, type) == 56 && offsetof(ZrDictionaryExCall, hideEditing) == 120 &&
                   sizeof(ZrDictionaryExCall) == 224,
               "call layout");
#endif

/* Simple dictionary (SLOWNIK rows of one type) on the host's main-database
   handle; showPanel 1 offers adding and deleting, showEdit 1 editing. */
ZRF_API void QDLLSl_1(ZrDictionaryPick* result, uint32_t mainDb, uint8_t type, const char* caption,
                      int32_t showPanel, int32_t showEdit);
/* Grouped dictionary (SLOWNIKEX rows of one type with their groups). */
ZRF_API void QDLLSlEX(ZrDictionaryPick* result, uint32_t mainDb, ZrDictionaryExCall call);
/* Memo dictionary (SSPEC: name and long text). The picked id, 0 when none. */
ZRF_API int32_t QDLLSlMEMO(uint32_t mainDb, const char* caption, uint8_t type, uint8_t showPanel,
                           int32_t unused);

/* Event log viewer on the host's main-database handle; allowDelete non-zero
   offers deleting the rows shown. */
ZRF_API void QDLLLog1View(uint32_t mainDb, ZrLogViewRecord record, uint8_t allowDelete);

#ifdef __cplusplus
}
#endif
