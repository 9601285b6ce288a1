/* The call record of QDLLLog1View (included by zrforms.h). */
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define ZRF_STATIC_ASSERT static_assert
#else
#define ZRF_STATIC_ASSERT _Static_assert
#endif

/* Passed by value. The field order, widths and reserved areas are those of
   the 32-bit hosts' record (1384 bytes); a pointer slot takes the host's
   pointer size, so on x86-64 the record is 1472 bytes. Kinds are numbered
   1..20 (index 0 is kind 1); colours are platform colour numbers 0x00BBGGRR;
   entries past kindCount are null or 0. */
typedef struct ZrLogViewRecord
{
    const char* title;
    const char* kindNames[20];
    uint8_t reserved1[180];
#if UINTPTR_MAX > 0xFFFFFFFFu
    uint8_t alignment1[4];
#endif
    int64_t kindCount; /* the low 32 bits are read */
    uint8_t reserved2[584];
    uint32_t kindColours[20];
    uint32_t kindTextColours[20];
    uint8_t reserved3[368];
} ZrLogViewRecord;

#if UINTPTR_MAX > 0xFFFFFFFFu
ZRF_STATIC_ASSERT(sizeof(ZrLogViewRecord) == 1472, "ZrLogViewRecord layout");
ZRF_STATIC_ASSERT(offsetof(ZrLogViewRecord, kindNames) == 8, "ZrLogViewRecord layout");
ZRF_STATIC_ASSERT(offsetof(ZrLogViewRecord, reserved1) == 168, "ZrLogViewRecord layout");
ZRF_STATIC_ASSERT(offsetof(ZrLogViewRecord, kindCount) == 352, "ZrLogViewRecord layout");
ZRF_STATIC_ASSERT(offsetof(ZrLogViewRecord, kindColours) == 944, "ZrLogViewRecord layout");
ZRF_STATIC_ASSERT(offsetof(ZrLogViewRecord, kindTextColours) == 1024, "ZrLogViewRecord layout");
ZRF_STATIC_ASSERT(offsetof(ZrLogViewRecord, reserved3) == 1104, "ZrLogViewRecord layout");
#else
ZRF_STATIC_ASSERT(sizeof(ZrLogViewRecord) == 1384, "ZrLogViewRecord layout");
ZRF_STATIC_ASSERT(offsetof(ZrLogViewRecord, kindNames) == 4, "ZrLogViewRecord layout");
ZRF_STATIC_ASSERT(offsetof(ZrLogViewRecord, reserved1) == 84, "ZrLogViewRecord layout");
ZRF_STATIC_ASSERT(offsetof(ZrLogViewRecord, kindCount) == 264, "ZrLogViewRecord layout");
ZRF_STATIC_ASSERT(offsetof(ZrLogViewRecord, reserved2) == 272, "ZrLogViewRecord layout");
ZRF_STATIC_ASSERT(offsetof(ZrLogViewRecord, kindColours) == 856, "ZrLogViewRecord layout");
ZRF_STATIC_ASSERT(offsetof(ZrLogViewRecord, kindTextColours) == 936, "ZrLogViewRecord layout");
ZRF_STATIC_ASSERT(offsetof(ZrLogViewRecord, reserved3) == 1016, "ZrLogViewRecord layout");
#endif
