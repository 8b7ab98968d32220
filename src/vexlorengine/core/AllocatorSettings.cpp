/*
 * Switches glibc's fast bins off where M_MXFAST exists; elsewhere Apply does nothing.
 */
#include "vexlorengine/core/AllocatorSettings.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void AllocatorSettings::Apply() {
#ifdef M_MXFAST
    mallopt(M_MXFAST, 0);
#endif
}
