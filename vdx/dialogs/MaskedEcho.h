#pragma once

class QLineEdit;

namespace tv::vdx {

// Hides typed characters behind "#", as the password boxes always have.
void maskWithHash(QLineEdit* edit);

} // namespace tv::vdx
