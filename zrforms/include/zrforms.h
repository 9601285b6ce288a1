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

#ifdef __cplusplus
}
#endif
