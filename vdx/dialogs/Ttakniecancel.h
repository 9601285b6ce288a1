#pragma once

#include "QuestionDialog.h"

namespace tv::vdx {

// Yes/no/back question (Dtakniecancel1): "Tak" 1, "Nie" 0, "Cofnij" -1;
// a window closed without a button answers 0; Esc answers "Cofnij".
class Ttakniecancel final : public QuestionDialog
{
    Q_OBJECT

public:
    Ttakniecancel();

    void setup(const QString& question, int scheme);
};

} // namespace tv::vdx
