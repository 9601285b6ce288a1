#pragma once

#include "FindSearch.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tv::db {
class BrowseDataset;
}
namespace tv::ini {
class IniFile;
}
namespace tv::look {
class GradientBackdrop;
class XiButton;
} // namespace tv::look

namespace tv::records {

// The find box: stays on top without blocking the list and moves the
// dataset to the next or previous row whose column matches the phrase.
// Created once and kept; its column, mode and phrase live in the layout
// settings, section "fbx1_" + instance.
class TZR_Filtry_Findbox1 final : public QDialog
{
    Q_OBJECT

public:
    enum class Look
    {
        Neutral,
        Found,
        NotFound
    };
    using Chooser = std::function<std::optional<QString>(int dictionary, QWidget* owner)>;

    explicit TZR_Filtry_Findbox1(ini::IniFile& layout, QWidget* parent = nullptr);

    void setChooser(Chooser chooser) { m_chooser = std::move(chooser); }
    // Hands over a new dataset and columns; reads the settings back.
    void setup(int instance, db::BrowseDataset& dataset, const QStringList& columns,
               const QStringList& captions, int dictionary);
    void buduj();

    // "Następny" / "Poprzedni"; false when nothing was found.
    bool Nastepny();
    bool Poprzedni();
    Look look() const { return m_look; }
    FindRequest request() const;
    QString section() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    bool search(bool forward);
    void setLook(Look look);
    void writeSettings();
    void choose();

    ini::IniFile& m_layout;
    QPointer<db::BrowseDataset> m_dataset; // the list may go with its window
    int m_instance = 0;
    int m_dictionary = 0;
    QStringList m_columns;
    Look m_look = Look::Neutral;
    look::GradientBackdrop* m_backdrop = nullptr;
    QComboBox* m_column = nullptr;
    QButtonGroup* m_mode = nullptr;
    QLineEdit* m_phrase = nullptr;
    QCheckBox* m_ignoreCase = nullptr;
    look::XiButton* m_choose = nullptr;
    Chooser m_chooser;
};

} // namespace tv::records
