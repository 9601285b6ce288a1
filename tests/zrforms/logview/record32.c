/* Compiled for a 32-bit target only: the call record's assertions there. */
#include "zrforms_log1view.h"

_Static_assert(sizeof(void*) == 4, "a 32-bit target");
