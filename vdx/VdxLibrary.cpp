#include "vdx.h"
