#pragma once

#include "recordform/RecordInput.h"

#include <QObject>
#include <array>

class QFrame;
class QLabel;
class QWidget;

namespace tv::db {
class BrowseDataset;
}

namespace tv::records {

class TMultiEdit;
class TZR_FO;
struct TZR_FOField;

// The editor's 25 field rows (caption, input, unit, separator line) and
// what the rows remember besides the inputs' own values: dictionary ids,
// references, user ids and list indexes that lie outside the option list.
class RecordEditRows final : public QObject
{
    Q_OBJECT

public:
    static constexpr int Count = 25;
    static constexpr int InputLeft = 160;
    static constexpr int DefaultWidth = 200;

    RecordEditRows(TZR_FO& description, QWidget* panel);

    TMultiEdit* input(int number) const { return m_inputs.at(number - 1); }
    QLabel* caption(int number) const { return m_captions.at(number - 1); }
    QLabel* unit(int number) const { return m_units.at(number - 1); }
    QFrame* line(int number) const { return m_lines.at(number - 1); } // 1..24

    // Kind, texts, limits, width, unit and required mark from field entry i;
    // in add mode the row is cleared and the defaults applied.
    void configure(int number, bool adding);
    void setRowVisible(int number, bool visible);
    // Clears the row's value whatever its kind.
    void resetall(int number);
    // Text fields take the column's width as their maximum length.
    void applyColumnWidths(const db::BrowseDataset& dataset);
    // Loads field i from the dataset's current row.
    void SetField(int number, const db::BrowseDataset& dataset);
    // The dictionary, user and hook actions of a text field's button.
    void fieldButton(int number);
    // Fills HookValues targets after the extra button's hook said yes.
    void applyHookValues();

    // What the rows hold, for the checks and the statement.
    RecordInput collect() const;
    // Light red until the input next gets the focus.
    void markMissing(int number);

Q_SIGNALS:
    void buttonClicked(int number);

private:
    void create(int number, QWidget* panel);

    TZR_FO& m_description;
    std::array<TMultiEdit*, Count> m_inputs{};
    std::array<QLabel*, Count> m_captions{};
    std::array<QLabel*, Count> m_units{};
    std::array<QFrame*, Count - 1> m_lines{};
    std::array<int, Count> m_dictionaryIds{};
    std::array<int, Count> m_references{};
    std::array<int, Count> m_userIds{};
    std::array<int, Count> m_outsideIndex{}; // a stored list index with no item; -1 when none
};

} // namespace tv::records
