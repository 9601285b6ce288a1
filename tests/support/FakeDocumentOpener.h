#pragma once

#include "InstalledFake.h"
#include "ui/DocumentOpener.h"

#include <QStringList>

namespace tv::test {

// Test stand-in: remembers what would have been opened. Installs itself for
// its lifetime.
class FakeDocumentOpener final : public InstalledFake<ui::DocumentOpener>
{
public:
    bool open(const QString& target) override
    {
        m_opened.append(target);
        return m_result;
    }

    const QStringList& opened() const { return m_opened; }
    void setResult(bool result) { m_result = result; }

private:
    QStringList m_opened;
    bool m_result = true;
};

} // namespace tv::test
