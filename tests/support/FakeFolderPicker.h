#pragma once

#include "InstalledFake.h"
#include "ui/FolderPicker.h"

namespace tv::test {

// Test stand-in: answers with a set folder (or a cancel) and remembers what
// was asked. Installs itself for its lifetime.
class FakeFolderPicker final : public InstalledFake<ui::FolderPicker>
{
public:
    std::optional<QString> pickFolder(QWidget* owner, const QString& title,
                                      const QString& startFolder) override
    {
        ++m_calls;
        m_owner = owner;
        m_title = title;
        m_startFolder = startFolder;
        return m_answer;
    }

    void setAnswer(std::optional<QString> answer) { m_answer = std::move(answer); }
    int calls() const { return m_calls; }
    QWidget* owner() const { return m_owner; }
    const QString& title() const { return m_title; }
    const QString& startFolder() const { return m_startFolder; }

private:
    std::optional<QString> m_answer;
    int m_calls = 0;
    QWidget* m_owner = nullptr;
    QString m_title;
    QString m_startFolder;
};

} // namespace tv::test
