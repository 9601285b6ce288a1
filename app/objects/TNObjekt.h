#pragma once

#include "ObjectRecord.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace tv {
class TVostekPlus;
}

namespace tv::app {

class MemoCommands;
class ObjectIcons;

// The object editor: name, sort weight, category, description with its
// memo commands, four pictures, icon and the special parameters. OK runs
// the save the opener hands in; a refused save is shown and the editor
// stays open with everything typed.
class TNObjekt final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kResultOk = 10;
    static constexpr int kFrameWidth = 160;
    static constexpr int kFrameHeight = 120;
    // Throws util::AppError (or db::FbError) when the database refuses.
    using Saver = std::function<void(const ObjectRecord&)>;

    TNObjekt(TVostekPlus& services, const ObjectIcons& icons, QWidget* parent = nullptr);

    void load(const ObjectRecord& record);
    // What the controls hold now, over the loaded record's ids.
    ObjectRecord record() const;
    void setSaver(Saver saver) { m_saver = std::move(saver); }
    // Draws the pictures of the frames whose photo id is set (loadg).
    void loadg();

    MemoCommands& memoCommands() const { return *m_commands; }
    int photoId(int slot) const { return m_photoIds.at(std::size_t(slot - 1)); }

    // "Dodaj / zmień" and "X" of picture slot 1..4.
    void changePicture(int slot);
    void clearPicture(int slot);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    QWidget* buildPictures();
    QWidget* buildParameters();
    void confirm();

    TVostekPlus& m_services;
    const ObjectIcons& m_icons;
    ObjectRecord m_loaded;
    Saver m_saver;
    QLineEdit* m_name = nullptr;
    QSpinBox* m_sort = nullptr;
    QComboBox* m_category = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    MemoCommands* m_commands = nullptr;
    std::array<QLabel*, ObjectRecord::kPictures> m_frames{};
    std::array<QLineEdit*, ObjectRecord::kPictures> m_captions{};
    std::array<int, ObjectRecord::kPictures> m_photoIds{};
    QCheckBox* m_hidePictures = nullptr;
    QComboBox* m_icon = nullptr;
    QCheckBox* m_hideParameters = nullptr;
    std::array<QDoubleSpinBox*, 4> m_parameters{};
};

} // namespace tv::app
