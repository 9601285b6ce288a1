#pragma once

#include <QString>

class QTableWidget;

namespace tv::app {

// Writes the product information into a string grid: merged rows and pairs
// of cells whose text carries "<b>" markup, which the grid's delegate renders.
class TSGS final
{
public:
    static constexpr int kColumns = 8;
    static constexpr int kTitleHeight = 25;

    explicit TSGS(QTableWidget* grid = nullptr);

    void setGrid(QTableWidget* grid) { m_grid = grid; }
    QTableWidget* grid() const { return m_grid; }

    void Init();
    void Title(int row, const QString& text, bool bold);
    void TextLine(int row, const QString& caption, const QString& value);
    void Pairs(int row);
    void Cell(int row, int column, const QString& caption, const QString& value);
    void Spacer(int row, int height);

    // caption + " <b>" + value + "</b>"
    static QString captioned(const QString& caption, const QString& value);

private:
    void mergeRow(int row);
    void setText(int row, int column, const QString& text);

    QTableWidget* m_grid = nullptr;
};

} // namespace tv::app
