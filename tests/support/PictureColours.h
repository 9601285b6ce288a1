#pragma once

class QLabel;

namespace tv::test {

// Share (0..1) of the visible pixels of a label's picture that are clearly
// red (the error icon) or clearly blue (the information icon); 0 for a
// hidden label or one without a picture.
double redShare(const QLabel* label);
double blueShare(const QLabel* label);

} // namespace tv::test
