#pragma once

#include "InstalledFake.h"
#include "ui/FilePicker.h"

namespace tv::test {

// Test stand-in for the file-open chooser: answers with a set path (empty:
// cancelled) and counts the questions. Installs itself for its lifetime.
class FakeFilePicker final : public InstalledFake<ui::FilePicker>
{
public:
    QString openFile(QWidget* /*owner*/, const QString& /*title*/, const QString& /*filter*/) override
    {
        ++calls;
        return answer;
    }

    QString answer;
    int calls = 0;
};

} // namespace tv::test
