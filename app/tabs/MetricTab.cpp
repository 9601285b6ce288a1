/*
 * Shows the current product's metric as HTML that MetricText builds from the product row, beside
 * an edit button that only emits editRequested. Nothing here redraws on its own; the text changes
 * only when refresh rebuilds it.
 */
#include "MetricTab.h"

#include "MetricText.h"
#include "TabGrid.h"
#include "look/XiButton.h"
#include "services/TVostekPlus.h"
#include "ui/HtmlLabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::app {

MetricTab::MetricTab(TVostekPlus& services, db::BrowseDataset& products, QWidget* parent)
    : QWidget(parent), m_services(services), m_products(products)
{
    setObjectName(u"MetricTab"_s);
    setAccessibleName(u"Metryka"_s);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    auto* frame = new QFrame(this);
    frame->setObjectName(u"PanelMetric"_s);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(2);
    auto* inner = new QVBoxLayout(frame);
    m_label = new ui::HtmlLabel(frame);
    m_label->setObjectName(u"HTMLabel1"_s);
    inner->addWidget(m_label);
    inner->addStretch(1);
    row->addWidget(frame, 1);
    auto* edit = TabGrid::button(u"XiButtonMetricEdit"_s, u"Edytuj metrykę"_s, this);
    row->addWidget(edit, 0, Qt::AlignTop);
    // The tab does no editing itself; the signal leaves that to whatever is connected to it.
    connect(edit, &QPushButton::clicked, this, &MetricTab::editRequested);
}

void MetricTab::refresh()
{
    // One redraw for the whole text.
    m_label->setUpdatesEnabled(false);
    // Reads the product row on each call, so an empty dataset shows the default values.
    m_label->setHtml(MetricText::build(m_services.Html, MetricValues::fromRow(m_products)));
    m_label->setUpdatesEnabled(true);
}

} // namespace tv::app
