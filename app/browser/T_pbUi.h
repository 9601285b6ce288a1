/*
 * Declares T_pbUi, a plain holder of pointers to the browser window's controls. Every pointer
 * starts null and is set only by build, so none may be used before build has run on a dialog. The
 * widgets are owned by their Qt parents, not by this struct, so copying or destroying it deletes
 * nothing. The fields are grouped by the same bars the layout code builds.
 */
#pragma once

#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QSplitter;
class QTableView;
class QTableWidget;
class QTabWidget;
class QWidget;

namespace tv::look {
class XiButton;
}
namespace tv::records {
class TMultiFiltr;
}

namespace tv::app {

class GroupedHeaderView;

// The controls of the main window, laid out top to bottom, each under its
// component name. Behaviour lives in T_pb.
struct T_pbUi
{
    // User bar
    QLabel* userPanel = nullptr;
    QLabel* categoryT = nullptr;
    QLabel* categoryP = nullptr;
    QLabel* categoryU = nullptr;
    QLabel* categoryI = nullptr;
    QLabel* accessLevel = nullptr;
    look::XiButton* editToggle = nullptr;
    look::XiButton* administration = nullptr;
    look::XiButton* logout = nullptr;
    // Sort and filter bar
    QLabel* indicator = nullptr;
    QComboBox* sortList = nullptr;
    QCheckBox* archived = nullptr;
    look::XiButton* filterButton = nullptr;
    look::XiButton* clearFilters = nullptr;
    look::XiButton* quickSearch = nullptr;
    records::TMultiFiltr* group1 = nullptr;
    records::TMultiFiltr* group2 = nullptr;
    records::TMultiFiltr* department = nullptr;
    look::XiButton* find = nullptr;
    look::XiButton* refresh = nullptr;
    // Product buttons
    QWidget* productButtons = nullptr;
    look::XiButton* add = nullptr;
    look::XiButton* edit = nullptr;
    look::XiButton* clone = nullptr;
    look::XiButton* remove = nullptr;
    // Grid and tabs
    QTableView* grid = nullptr;
    GroupedHeaderView* gridHeader = nullptr;
    QSplitter* splitter = nullptr;
    QTabWidget* pages = nullptr;
    // One entry per tab page in page order, appended by buildTabs; empty until build has run.
    QList<QWidget*> tabs;
    QTableWidget* infoGrid = nullptr;

    // Minimum height in pixels of the tab area under the splitter, applied in buildTabs.
    static constexpr int kLowerAreaMinimum = 200;
    static inline const QString kIndicatorArrow = QStringLiteral("\u279C");

    void build(QDialog* window);

private:
    QWidget* buildUserBar(QWidget* parent);
    QWidget* buildSortBar(QWidget* parent);
    QWidget* buildProductButtons(QWidget* parent);
    void buildGrid(QWidget* parent);
    void buildTabs(QWidget* parent);
};

} // namespace tv::app
