#pragma once

namespace tv::bench {

// The peak resident memory of this process (VmHWM), in MiB.
double peakRssMiB();
// Its resident memory now (VmRSS), in MiB.
double currentRssMiB();
// Lowers the peak to the present resident size, so that the next reading
// covers only what runs from now on; false where the kernel does not allow it.
bool resetPeakRss();

} // namespace tv::bench
