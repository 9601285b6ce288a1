/*
 * Supplies the Qt-backed pointer service as a function-local static, created on the first call to
 * real and shared after that.
 */
#include "PointerService.h"

#include <QApplication>
#include <QCursor>

namespace tv::look {

namespace {

class QtPointerService final : public PointerService
{
public:
    QPoint position() const override { return QCursor::pos(); }
    void warp(const QPoint& screenPos) override { QCursor::setPos(screenPos); }
    void beep() override { QApplication::beep(); }
};

} // namespace

PointerService& PointerService::real()
{
    static QtPointerService service;
    return service;
}

} // namespace tv::look
