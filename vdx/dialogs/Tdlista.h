#pragma once

#include "VdxDialog.h"

class QListWidget;
class QPlainTextEdit;

namespace tv::vdx {

// Text file window of Dlistedit (edit the file, written back on closing) and
// Dlistget (pick one of its lines).
class Tdlista final : public VdxDialog
{
    Q_OBJECT

public:
    Tdlista();

    void setupEdit(const QString& path, const QString& caption, int width, int height, int scheme);
    void setupPick(const QString& path, const QString& caption, int width, int height, int scheme);
    QString result() const { return m_result; }

    void done(int result) override;

private:
    void setupCommon(const QString& caption, int width, int height);

    QWidget* m_strip = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    QListWidget* m_list = nullptr;
    QString m_path;
    QString m_result;
    bool m_crlf = false;
};

} // namespace tv::vdx
