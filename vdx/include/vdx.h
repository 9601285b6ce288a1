/* Public interface of libvdx.so, the dialog library. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VDX_API __attribute__((visibility("default")))

#ifdef __cplusplus
}
#endif
