/*
 * Shows a modal list of backup sets for a restore, one row per set in the order given, each
 * labelled by describe with its time and whether it was automatic. The first row is current from
 * the start, and a double-click accepts like OK. chosen maps the current row back to its set.
 */
#include "BackupSetChoice.h"

#include "DialogButtons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::app {

BackupSetChoice::BackupSetChoice(QList<backup::BackupSet> sets, QWidget* parent)
    : QDialog(parent), m_sets(std::move(sets))
{
    setObjectName(u"BackupSetChoice"_s);
    setWindowTitle(u"Przywróć z kopii zapasowej"_s);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(u"Wybierz kopię zapasową:"_s, this);
    label->setObjectName(u"LabelChoose"_s);
    layout->addWidget(label);
    m_list = new QListWidget(this);
    m_list->setObjectName(u"ListSets"_s);
    for (const backup::BackupSet& set : m_sets)
        m_list->addItem(describe(set));
    if (!m_sets.isEmpty())
        m_list->setCurrentRow(0);
    layout->addWidget(m_list);
    addOkCancelRow(this, layout);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

const backup::BackupSet* BackupSetChoice::chosen() const
{
    const int row = m_list->currentRow();
    // Null when the list is empty or no row is current, that is when row is -1.
    return row >= 0 && row < m_sets.size() ? &m_sets.at(row) : nullptr;
}

QString BackupSetChoice::describe(const backup::BackupSet& set)
{
    return set.stamp.toString(u"dd.MM.yyyy HH:mm:ss"_s) +
           (set.automatic ? u" (kopia automatyczna)"_s : u" (kopia administratora)"_s);
}

} // namespace tv::app
