#include "SlotGuard.h"

#include "db/FbError.h"
#include "ui/VdxSet.h"
#include "util/AppError.h"

#include <QDebug>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {

constexpr int kErrorScheme = 2;

struct Caught
{
    QString message; // for the user, Polish
    QString detail;  // for the log only
};

Caught caught(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const db::FbError& e) {
        // The server's own words are not ours to translate; a Polish line leads them.
        QStringList codes;
        for (long code : e.gdsCodes())
            codes << QString::number(code);
        return {u"Operacja na bazie danych nie powiodła się:\n\n"_s + e.message(),
                codes.isEmpty()
                    ? QString()
                    : u"SQLCODE "_s + QString::number(e.sqlCode()) + u", gds "_s + codes.join(u' ')};
    } catch (const util::AppError& e) {
        return {e.message(), e.detail()};
    } catch (const std::exception& e) {
        const util::AppError general = util::AppError::unexpected(QString::fromLocal8Bit(e.what()));
        return {general.message(), general.detail()};
    } catch (...) {
        const util::AppError general = util::AppError::unexpected(u"wyjątek nieznanego typu"_s);
        return {general.message(), general.detail()};
    }
}

} // namespace

QString SlotGuard::userText(const std::exception_ptr& error)
{
    return caught(error).message;
}

QString SlotGuard::logText(const std::exception_ptr& error)
{
    const Caught c = caught(error);
    return c.detail.isEmpty() ? c.message : c.message + u" ["_s + c.detail + u']';
}

void SlotGuard::report(const std::exception_ptr& error) noexcept
{
    try {
        qWarning().noquote() << u"Błąd obsługi zdarzenia:"_s << logText(error);
        ui::VdxSet::Dok1(userText(error), false, kErrorScheme);
    } catch (...) {
        // Nothing more can be shown; the event loop still must not see it.
    }
}

} // namespace tv::app
