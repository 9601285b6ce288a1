#pragma once

#include "FilterColumns.h"
#include "FilterParser.h"

#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;

namespace tv::db {
class BrowseDataset;
}
namespace tv::look {
class XiButton;
}

namespace tv::records {

class TMultiEdit;

// The filter box: one or two conditions on the chosen columns, applied to
// the dataset as its client-side filter. Lives for one call.
class TZR_Filtry_Filtrbox1 final : public QDialog
{
    Q_OBJECT

public:
    // A dictionary's picker: the chosen phrase, or nothing when cancelled.
    using Chooser = std::function<std::optional<QString>(int dictionary, QWidget* owner)>;
    // Shows the evaluator's complaint about an expression.
    using Complaint = std::function<void(const QString& message)>;

    TZR_Filtry_Filtrbox1(const FilterColumns& columns, db::BrowseDataset& dataset, QWidget* parent = nullptr);

    void setChooser(Chooser chooser) { m_chooser = std::move(chooser); }
    void setComplaint(Complaint complaint) { m_complaint = std::move(complaint); }
    void setFlag(bool flag) { m_flag = flag; }
    bool flag() const { return m_flag; }

    // Fills the lists and places the box at the pointer.
    void buduj();
    FilterRequest request() const;
    const QString& description() const { return m_description; }

    // "Filtruj": false when the evaluator refused the expression.
    bool Filtruj();
    void UsunFiltr();

private:
    void prepareRow(int row);
    void chooseIntoFirst();

    FilterColumns m_columns;
    db::BrowseDataset& m_dataset;
    QComboBox* m_negation = nullptr;
    QComboBox* m_column[2] = {};
    QComboBox* m_operator[2] = {};
    TMultiEdit* m_value[2] = {};
    QComboBox* m_join = nullptr;
    QLabel* m_marker = nullptr;
    look::XiButton* m_filter = nullptr;
    look::XiButton* m_clear = nullptr;
    look::XiButton* m_close = nullptr;
    Chooser m_chooser;
    Complaint m_complaint;
    QString m_description;
    bool m_flag = false;
};

} // namespace tv::records
