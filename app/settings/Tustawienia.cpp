/*
 * Shows the station settings window: four tab checkboxes, the after-logout choice, three preset
 * filters each with a mode, and automatic login. Every show rereads StationSettings from the
 * station ini into the controls. OK gathers them back through shown() and writes them, closing
 * with kOk only when the write succeeds; otherwise the error is shown and the window stays open.
 * Cancel closes with the rejected result.
 */
#include "Tustawienia.h"

#include "filter/TMultiFiltr.h"
#include "look/Placement.h"
#include "look/XiButton.h"
#include "services/TVostekPlus.h"
#include "ui/HtmlLabel.h"
#include "ui/VdxSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {
constexpr int kMessageScheme = 2;
// Simple dictionary types behind the three preset filters.
constexpr std::array<int, StationSettings::kFilters> kDictionaryTypes = {1, 2, 3};

look::XiButton* button(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new look::XiButton(text, parent);
    b->setObjectName(name);
    return b;
}
} // namespace

// The list index is what gets stored as the filter mode, so this order matches FilterNormal,
// FilterPreset and FilterLocked.
const QStringList& Tustawienia::filterModes()
{
    static const QStringList modes = {u"Filtr obsługiwany normalnie"_s,
                                      u"Filtr ustawiny domyślnie na grupę"_s,
                                      u"Filtr ustawiony na stałe na grupę"_s};
    return modes;
}

Tustawienia::Tustawienia(TVostekPlus& services, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_services(services)
{
    setObjectName(u"ustawienia"_s);
    setWindowTitle(u"Ustawienia"_s);
    auto* layout = new QVBoxLayout(this);

    auto* heading = new QLabel(u" Ustawienia programu"_s, this);
    heading->setObjectName(u"GradientLabel1"_s);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* note = new QLabel(
        u"Ustawienia dotyczą TEJ kopii programu i są aktywne po ponownym jego uruchomieniu"_s, this);
    note->setObjectName(u"Label1"_s);
    layout->addWidget(note);

    const QStringList tabTexts = {u"Ukryj zakłądkę magazyn dokumentów / plików"_s, u"Ukryj zakłądkę linki"_s,
                                  u"Ukryj zakłądkę komentarze"_s,
                                  u"Ukryj zakładkę metryka dla systemu Vantor"_s};
    // Checkbox i maps to hideTabs[i], so to keys z1 to z4 in that order.
    for (int i = 0; i < 4; ++i) {
        m_tabs[size_t(i)] = new QCheckBox(tabTexts.at(i), this);
        m_tabs[size_t(i)]->setObjectName(u"CheckBox%1"_s.arg(i + 1));
        layout->addWidget(m_tabs[size_t(i)]);
    }
    auto* afterRow = new QHBoxLayout;
    auto* afterLabel = new QLabel(u"Po wylogowaniu "_s, this);
    afterLabel->setObjectName(u"Label2"_s);
    m_after = new QComboBox(this);
    m_after->setObjectName(u"ComboBox1"_s);
    // The selected index, 0 or 1, is stored as the after setting.
    m_after->addItems({u"Przełącz na okno logowania"_s, u"Zamknij program"_s});
    afterRow->addWidget(afterLabel);
    afterRow->addWidget(m_after);
    afterRow->addStretch();
    layout->addLayout(afterRow);

    const QStringList groupTitles = {u"Filtr grupy 1"_s, u"Filtr grupy 2"_s, u"Filtr działu / wydziału"_s};
    const QStringList captions = {u"Grupa 1"_s, u"Grupa 2"_s, u"Dział"_s};
    auto* filters = new QHBoxLayout;
    for (int i = 0; i < StationSettings::kFilters; ++i) {
        auto* group = new QGroupBox(groupTitles.at(i), this);
        group->setObjectName(u"GroupBox%1"_s.arg(i + 1));
        auto* box = new records::TMultiFiltr(group);
        box->setObjectName(u"MultiFiltr%1"_s.arg(i + 1));
        box->setFCaption(captions.at(i));
        box->setMinimumWidth(220);
        auto* mode = new QComboBox(group);
        mode->setObjectName(u"ComboBox%1"_s.arg(i + 2));
        mode->addItems(filterModes());
        auto* inner = new QVBoxLayout(group);
        inner->addWidget(box);
        inner->addWidget(mode);
        filters->addWidget(group);
        m_filters[size_t(i)] = box;
        m_modes[size_t(i)] = mode;
        // i is captured by value, so each filter's button opens the chooser for its own dictionary
        // type.
        connect(box, &records::TMultiFiltr::OnB1Click, this, [this, i] { choose(i); });
    }
    layout->addLayout(filters);
    auto* explanation = new QLabel(u"Możliwe jest wstępne ustawienie filtrów po uruchomieniu programu.\n"
                                   "Filtr obsługiwany normalnie - filtr jest pusty, ustawia go użytkownik.\n"
                                   "Filtr ustawiny domyślnie na grupę - filtr startuje z wybraną wartością,\n"
                                   "użytkownik może go zmienić lub usunąć.\n"
                                   "Filtr ustawiony na stałe na grupę - filtr startuje z wybraną wartością,\n"
                                   "użytkownik nie może go zmienić."_s,
                                   this);
    explanation->setObjectName(u"Label3"_s);
    layout->addWidget(explanation);

    auto* html = new ui::HtmlLabel(this);
    html->setObjectName(u"HTMLabel1"_s);
    html->setHtml(u"Jeżeli jesteś jedynym użytkownikiem na tym komputerze<br> (albo jest to wersja 1 "
                  "stanowiskowa) to możesz zapamiętać<br> swoje hasło i spowodować aby program sam wpisał "
                  "je<br> na starcie"_s);
    html->setMinimumHeight(64);
    layout->addWidget(html);
    auto* loginRow = new QHBoxLayout;
    m_autoLogin = new QCheckBox(u"Automatyczne logowanie zapamiętanym hasłem"_s, this);
    m_autoLogin->setObjectName(u"CheckBox5"_s);
    auto* password = button(u"XiButton3"_s, u"wprowadź hasło "_s, this);
    // Not an auto-default button, so Enter in the window triggers OK, which is the default.
    password->setAutoDefault(false);
    loginRow->addWidget(m_autoLogin);
    loginRow->addWidget(password);
    loginRow->addStretch();
    layout->addLayout(loginRow);

    auto* ok = button(u"XiButton1"_s, u"OK"_s, this);
    ok->setDefault(true);
    auto* cancel = button(u"XiButton2"_s, u"Anuluj"_s, this);
    cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(password, &QPushButton::clicked, this, [this] { m_services.Users.AutoLoginSettings(); });
    // A failed save keeps the window open; save() has already shown why.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (save())
            done(kOk);
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns exec()'s result: kOk after a successful save, QDialog::Rejected after Cancel or closing.
int Tustawienia::run(TVostekPlus& services, QWidget* owner)
{
    Tustawienia window(services, owner);
    return window.exec();
}

void Tustawienia::showEvent(QShowEvent* event)
{
    // Loading before the base show fills the controls before the window appears. Edits left
    // unsaved are replaced by the file's values when the window is shown again.
    load();
    QDialog::showEvent(event);
    if (const QScreen* screen = this->screen())
        look::centreWindow(*this, screen->availableGeometry());
}

void Tustawienia::load()
{
    const StationSettings s = StationSettings::read(m_services.Config.StationIni);
    for (size_t i = 0; i < m_tabs.size(); ++i)
        m_tabs[i]->setChecked(s.hideTabs[i]);
    // Stored values are clamped to the list; e.g. after 5 with two items selects index 1, and -3
    // selects 0.
    m_after->setCurrentIndex(qBound(0, s.after, m_after->count() - 1));
    for (size_t i = 0; i < m_filters.size(); ++i) {
        // An empty preset leaves the filter as it is instead of setting it to empty.
        if (!s.presets[i].isEmpty())
            m_filters[i]->SetValue(s.presets[i], 0);
        m_modes[i]->setCurrentIndex(qBound(0, s.modes[i], m_modes[i]->count() - 1));
    }
    m_autoLogin->setChecked(s.autoLogin);
}

void Tustawienia::choose(int which)
{
    const auto& chooser = m_services.Filters.chooser();
    // Without a registered chooser, the button does nothing.
    if (!chooser)
        return;
    // The filter is changed only when the chooser returns a phrase. Otherwise the old value stays.
    if (const auto phrase = chooser(kDictionaryTypes[size_t(which)], this))
        m_filters[size_t(which)]->SetValue(*phrase, 0);
}

StationSettings Tustawienia::shown() const
{
    StationSettings s;
    for (size_t i = 0; i < m_tabs.size(); ++i)
        s.hideTabs[i] = m_tabs[i]->isChecked();
    s.after = m_after->currentIndex();
    for (size_t i = 0; i < m_filters.size(); ++i) {
        // The filter's text is what gets stored as the preset, and load() sets it back through
        // SetValue.
        s.presets[i] = m_filters[i]->text();
        s.modes[i] = m_modes[i]->currentIndex();
    }
    s.autoLogin = m_autoLogin->isChecked();
    return s;
}

bool Tustawienia::save()
{
    auto& station = m_services.Config.StationIni;
    // shown() reads the controls at this moment, so the file gets exactly what is displayed.
    if (shown().write(station))
        return true;
    // The ini file's error text is appended, so the reader sees why the write failed.
    ui::VdxSet::Dok1(u"Nie udało się zapisać ustawień: "_s + station.errorString(), true, kMessageScheme);
    return false;
}

} // namespace tv::app
