#pragma once

#include "LinkList.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace tv::look {
class XiButton;
}

namespace tv::app {

// The link editor: name, note, address or path and access level, with a
// pop-up menu that fills the address from a file, a folder or a browser
// window. OK hands the input to the save function; when the database
// refuses it, its message is shown and the editor stays open as it was.
class TLinki final : public QDialog
{
    Q_OBJECT

public:
    using Save = std::function<void(const LinkInput& input)>;
    static constexpr int kResultOk = 10;

    TLinki(const QString& caption, const LinkInput& input, Save save, QWidget* parent = nullptr);

    LinkInput input() const;

    void chooseFile();
    void chooseFolder();
    void chooseBrowserLink();
    void confirm();

    QMenu* linkMenu() const { return m_menu; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_name = nullptr;
    QLineEdit* m_note = nullptr;
    QLineEdit* m_link = nullptr;
    QComboBox* m_level = nullptr;
    QToolButton* m_menuButton = nullptr;
    QMenu* m_menu = nullptr;
    Save m_save;
};

} // namespace tv::app
