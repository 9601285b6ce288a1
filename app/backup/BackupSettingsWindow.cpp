/*
 * Edits the three backup settings: the folder, the automatic backup and how many automatic sets
 * are kept. The fields start from the given settings object, which is written only in accept. The
 * folder can be typed or picked, and the picker starts from the typed folder or from home.
 * Refusals go through the optional message function; with none set they are silent and the window
 * simply stays open.
 */
#include "BackupSettingsWindow.h"

#include "DialogButtons.h"
#include "backup/BackupPlan.h"
#include "ui/FolderPicker.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::app {

BackupSettingsWindow::BackupSettingsWindow(backup::BackupSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings)
{
    setObjectName(u"BackupSettingsWindow"_s);
    setWindowTitle(u"Ustawienia kopii zapasowych"_s);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* folderRow = new QHBoxLayout;
    m_folder = new QLineEdit(m_settings.folder(), this);
    m_folder->setObjectName(u"EditFolder"_s);
    m_folder->setMinimumWidth(360);
    folderRow->addWidget(m_folder, 1);
    auto* choose = new QPushButton(u"Wybierz…"_s, this);
    choose->setObjectName(u"ButtonChoose"_s);
    folderRow->addWidget(choose);
    form->addRow(u"Folder kopii:"_s, folderRow);
    m_automatic = new QCheckBox(u"Automatyczna kopia przy pierwszym logowaniu każdego dnia"_s, this);
    m_automatic->setObjectName(u"CheckAutomatic"_s);
    m_automatic->setChecked(m_settings.automatic());
    form->addRow(QString(), m_automatic);
    m_keep = new QSpinBox(this);
    m_keep->setObjectName(u"SpinKeep"_s);
    // QSpinBox clamps to this range, so setKeep only ever gets a value from 1 to 999.
    m_keep->setRange(1, 999);
    m_keep->setValue(m_settings.keep());
    form->addRow(u"Zachowywane kopie automatyczne:"_s, m_keep);
    layout->addLayout(form);
    addOkCancelRow(this, layout);
    connect(choose, &QPushButton::clicked, this, &BackupSettingsWindow::chooseFolder);
}

void BackupSettingsWindow::chooseFolder()
{
    const QString start = m_folder->text().isEmpty() ? QDir::homePath() : m_folder->text();
    if (const auto chosen =
            ui::FolderPicker::instance().pickFolder(this, u"Folder kopii zapasowych"_s, start))
        m_folder->setText(*chosen);
}

void BackupSettingsWindow::accept()
{
    const QString folder = m_folder->text().trimmed();
    const auto tell = [this](const QString& text) {
        if (m_message)
            m_message(text);
    };
    // Only the automatic backup needs a folder that exists now. A manual backup asks for its
    // folder each time, so an empty folder is accepted while the box is off.
    if (m_automatic->isChecked() && (folder.isEmpty() || !QFileInfo(folder).isDir())) {
        tell(u"Automatyczna kopia potrzebuje istniejącego folderu kopii."_s);
        return;
    }
    // The settings are saved in this order and the save stops at the first refused write, so an
    // earlier setting may already be stored when a later one fails.
    if (!m_settings.setFolder(folder) || !m_settings.setAutomatic(m_automatic->isChecked()) ||
        !m_settings.setKeep(m_keep->value())) {
        tell(u"Nie można zapisać ustawień kopii zapasowych."_s);
        return;
    }
    QDialog::accept();
}

} // namespace tv::app
