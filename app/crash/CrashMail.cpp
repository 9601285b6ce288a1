/*
 * Builds the parts of a crash-report letter: the recipient chosen by the mailing mode, xdg-email
 * arguments that attach the report, and a fallback mailto URL carrying the report's path in its
 * body. subject puts only the report's file name, not its folder, into the subject line.
 */
#include "crash/CrashMail.h"

#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

namespace tv::app {

using namespace Qt::StringLiterals;

namespace {
QString subject(const QString& reportFile)
{
    return u"Raport błędu programu Tervana: "_s + QFileInfo(reportFile).fileName();
}
} // namespace

QString CrashMail::makerAddress()
{
    return u"bledy@quorixsoft.pl"_s;
}

QString CrashMail::recipient(const config::CrashSettings& settings)
{
    switch (settings.mailMode) {
    case config::CrashSettings::MailToMaker:
        return makerAddress();
    case config::CrashSettings::MailToMe:
        return settings.mail;
    default:
        return {};
    }
}

QStringList CrashMail::composeArguments(const QString& recipient, const QString& reportFile)
{
    return {u"--utf8"_s, u"--subject"_s, subject(reportFile), u"--attach"_s, reportFile, recipient};
}

QString CrashMail::mailtoUrl(const QString& recipient, const QString& reportFile)
{
    QUrl url(u"mailto:"_s + recipient);
    QUrlQuery query;
    query.addQueryItem(u"subject"_s, subject(reportFile));
    query.addQueryItem(u"body"_s, u"Raport w pliku: "_s + reportFile);
    url.setQuery(query);
    // FullyEncoded percent-encodes the subject and body, so spaces, colons and Polish letters
    // travel as valid URL text.
    return url.toString(QUrl::FullyEncoded);
}

} // namespace tv::app
