/* Public interface of libzrforms.so, the shared-forms library. */
#pragma once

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

#ifdef __cplusplus
}
#endif
