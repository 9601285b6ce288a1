#pragma once

#include <QObject>

namespace tv::app {

class T_pb;

// The keyboard route of the main window: F4 starts the quick search
// whichever control has the focus (the sort list would take it for its
// drop-down); Tab leaves the list for the buttons; in edit mode Enter or a
// double click edits the product, Insert adds and Delete asks to delete,
// each only where the user's rights allow.
class ProductKeys final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProductKeys)

public:
    explicit ProductKeys(T_pb& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void edit();

    T_pb& m_window;
};

} // namespace tv::app
