#pragma once

#include "QuestionDialog.h"

namespace tv::vdx {

// Yes/no question (Dtaknie1): "Tak" answers 1, "Nie" 0.
class Ttaknie1 final : public QuestionDialog
{
    Q_OBJECT

public:
    Ttaknie1();

    void setup(const QString& question, int scheme);
};

} // namespace tv::vdx
