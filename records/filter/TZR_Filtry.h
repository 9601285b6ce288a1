#pragma once

#include "FilterColumns.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QAbstractButton;
class QWidget;

namespace tv::config {
class TZRConfig;
}
namespace tv::db {
class BrowseDataset;
}
namespace tv::look {
class XiButton;
}

namespace tv::records {

class TZR_Filtry_Findbox1;

// Opens the filter box and the find box over a browse dataset. The find box
// is created on first use and kept for the rest of the run.
class TZR_Filtry final
{
public:
    // A dictionary's picker (1..100 simple, above 100 extended + 100): the
    // chosen phrase, or nothing when cancelled.
    using Chooser = std::function<std::optional<QString>(int dictionary, QWidget* owner)>;
    using Complaint = std::function<void(const QString& message)>;

    explicit TZR_Filtry(config::TZRConfig& config);
    ~TZR_Filtry();
    TZR_Filtry(const TZR_Filtry&) = delete;
    TZR_Filtry& operator=(const TZR_Filtry&) = delete;

    // The readable description of the last filter built by the filter box.
    QString FilterDescription;

    void setChooser(Chooser chooser) { m_chooser = std::move(chooser); }
    const Chooser& chooser() const { return m_chooser; }
    // How the evaluator's complaint is shown; the dialog library's message
    // unless set.
    void setComplaint(Complaint complaint) { m_complaint = std::move(complaint); }

    // Modal; afterwards the filter button's tooltip is the description and
    // the clear button follows whether the dataset is filtered.
    void OpenFilterBox(QAbstractButton* filterButton, look::XiButton* clearButton,
                       const FilterColumns& columns, db::BrowseDataset& dataset, bool flag,
                       QWidget* owner = nullptr);
    void ClearFilter(QAbstractButton* filterButton, QAbstractButton* clearButton, db::BrowseDataset& dataset);
    // Shows the find box without waiting; always false. The box is the
    // owner's, so a modal owner does not block it.
    bool OpenFindBox(int instance, db::BrowseDataset& dataset, const QStringList& columns,
                     const QStringList& captions, int dictionary, QWidget* owner = nullptr);

    // The kept find box; null before the first OpenFindBox.
    TZR_Filtry_Findbox1* findBox() const;

private:
    config::TZRConfig& m_config;
    Chooser m_chooser;
    Complaint m_complaint;
    QPointer<TZR_Filtry_Findbox1> m_findBox;
};

} // namespace tv::records
