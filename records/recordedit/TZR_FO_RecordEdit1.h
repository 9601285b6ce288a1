#pragma once

#include "recordform/RecordChecks.h"
#include "recordform/RecordSaver.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace tv::db {
class BrowseDataset;
class FbQuery;
} // namespace tv::db

namespace tv::look {
class XiButton;
}

namespace tv::records {

class RecordEditRows;
class RecordEditSidePanel;
class TMultiEdit;
class TZR_FO;

// The generic record editor: lays itself out from the record description,
// loads the dataset's current row (edit, clone), checks the input and saves
// it through RecordSaver. A save the database refuses keeps the window open
// with the input, so the user can try again; the result is 10 only after a
// save that happened, and savedId() is then the record's id.
class TZR_FO_RecordEdit1 final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ResultSaved = 10;
    static constexpr int LeftPanelWidth = 569;
    static constexpr int HeaderHeight = 41;
    static constexpr int MemoHeight = 80;
    static constexpr int ButtonAreaHeight = 45;

    TZR_FO_RecordEdit1(TZR_FO& description, db::BrowseDataset& dataset, db::FbQuery& query, int mode,
                       QWidget* parent = nullptr);
    ~TZR_FO_RecordEdit1() override;

    // Lays the window out from the description and loads the row.
    void Buduj();

    int mode() const { return m_mode; }
    int savedId() const { return m_savedId; }
    TMultiEdit* input(int number) const;
    const RecordSaver& saver() const { return m_saver; }
    RecordEditSidePanel* sidePanel() const { return m_side; }

protected:
    void showEvent(QShowEvent* event) override;
    // Enter saves (a focused button is pressed instead), Esc cancels.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void FormActivate();
    void createHeader();
    void createMemo(int number);
    void createPictureLists();
    void createButtons();
    void buildHeader();
    void buildMemos();
    int buildPictureLists();
    void layOut(int fieldPanelHeight, int bandHeight);
    int headerHeight() const;
    void setClientWidth(int width);
    void wpisz();
    void setMemoLimit(QPlainTextEdit* memo, int maxLength);

    void XiButton1Click();
    // Puts the focus on the refused character of a failed check.
    void showRefused(const RecordChecks::Outcome& checked);
    void XiButton2Click();
    void XiButton3Click();
    void XiButton4Click();
    void memoInExternalWindow(int number);
    void XiButton7Click();
    void MultiEdit1ButtonClick(int number);

    TZR_FO& m_description;
    db::BrowseDataset& m_dataset;
    RecordSaver m_saver;
    int m_mode = 0;
    int m_savedId = 0;
    bool m_activated = false;
    std::array<int, 2> m_loadedCombo{};

    QWidget* m_header = nullptr;
    QLabel* m_headerLine1 = nullptr;
    QLabel* m_headerLine2 = nullptr;
    QLabel* m_headerImage = nullptr;
    QWidget* m_leftPanel = nullptr;
    QWidget* m_comboBand = nullptr;
    std::array<QLabel*, 2> m_comboLabels{};
    std::array<QComboBox*, 2> m_combos{};
    QWidget* m_fieldPanel = nullptr;
    RecordEditRows* m_rows = nullptr;
    std::array<QWidget*, 2> m_memoPanels{};
    std::array<QLabel*, 2> m_memoCaptions{};
    std::array<QPlainTextEdit*, 2> m_memos{};
    std::array<look::XiButton*, 2> m_memoDictionaryButtons{};
    look::XiButton* m_ok = nullptr;
    look::XiButton* m_cancel = nullptr;
    look::XiButton* m_browserButton = nullptr;
    look::XiButton* m_extraButton = nullptr;
    RecordEditSidePanel* m_side = nullptr;
};

} // namespace tv::records
