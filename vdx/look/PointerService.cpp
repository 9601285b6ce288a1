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

QtPointerService realService;
PointerService* current = nullptr;

} // namespace

PointerService& PointerService::instance()
{
    return current ? *current : realService;
}

void PointerService::setInstance(PointerService* service)
{
    current = service;
}

} // namespace tv::look
