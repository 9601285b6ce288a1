#pragma once

#include "VdxDialog.h"
#include "logic/BrowserSession.h"

class QLineEdit;
class QTableWidget;

namespace tv::vdx {

// Web address picker of Dgetielink: the tabs open in the browser, a typed
// address, or the address of a Favorites shortcut.
class Tgetie1 final : public VdxDialog
{
    Q_OBJECT

public:
    Tgetie1();

    void setup(const QString& caption, const QList<BrowserTab>& tabs, int scheme);
    QString result() const { return m_result; }

    // Where the Favorites shortcut files are looked for first.
    static QString favoritesFolder();

private:
    void pickFavorite();

    QTableWidget* m_grid = nullptr;
    QLineEdit* m_edit = nullptr;
    QString m_result;
};

} // namespace tv::vdx
