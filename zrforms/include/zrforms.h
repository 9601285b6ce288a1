/* Public interface of libzrforms.so, the shared-forms library. */
#pragma once

#include "zrforms_log1view.h"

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

/* Event log viewer on the host's main-database handle; allowDelete non-zero
   offers deleting the rows shown. */
ZRF_API void QDLLLog1View(uint32_t mainDb, ZrLogViewRecord record, uint8_t allowDelete);

#ifdef __cplusplus
}
#endif
