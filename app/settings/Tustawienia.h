#pragma once

#include "StationSettings.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;

namespace tv {
class TVostekPlus;
}
namespace tv::records {
class TMultiFiltr;
}

namespace tv::app {

// The settings of this installation (station settings, section "set"):
// hidden tabs, what follows a logout, preset filters and automatic login.
// They take effect at the next login or start.
class Tustawienia final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kOk = 10;
    static const QStringList& filterModes();

    explicit Tustawienia(TVostekPlus& services, QWidget* parent = nullptr);

    // Creates the window, shows it modally and releases it.
    static int run(TVostekPlus& services, QWidget* owner = nullptr);

    // What the controls show now.
    StationSettings shown() const;
    // "OK": writes every key; false (and the window stays) when the file
    // could not be written.
    bool save();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void choose(int which);

    TVostekPlus& m_services;
    std::array<QCheckBox*, 4> m_tabs{};
    QComboBox* m_after = nullptr;
    std::array<records::TMultiFiltr*, StationSettings::kFilters> m_filters{};
    std::array<QComboBox*, StationSettings::kFilters> m_modes{};
    QCheckBox* m_autoLogin = nullptr;
};

} // namespace tv::app
