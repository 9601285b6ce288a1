#pragma once

#include <QString>

namespace tv::db {
class BrowseDataset;
}
namespace tv::ui {
class TZR_PHTML;
}

namespace tv::app {

// The product's metric as the effectiveness system reads it.
struct MetricValues
{
    QString opis;
    int x = 0;
    QString zopis;
    QString tool;
    int occ = 0;
    int owyd = 0;
    double g = 0;
    double pakiet = 0;
    double gram = 0;
    int zam = 0;
    int og = 0;
    int cp = 0;
    int cu = 0;

    // The current product row; empty columns read as empty texts or 0.
    static MetricValues fromRow(const db::BrowseDataset& products);
};

// The metric tab's text for the HTML label, built line by line by the
// services object's HTML builder, which keeps the indents and number colour
// it is given here.
class MetricText final
{
public:
    MetricText() = delete;

    static QString build(ui::TZR_PHTML& html, const MetricValues& values);
};

} // namespace tv::app
