#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tv::vdx {

// The tips file of the tip-of-the-day window: exactly TipCount string lists
// in the stream format of the original (0x01, strings, 0x00 per tip).
class TipsFile final
{
public:
    static constexpr int TipCount = 400;
    // 400 tips of a few lines each take tens of kilobytes; larger files are refused.
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

    // False with a message in error when the data is short or malformed;
    // never reads past the end of data.
    bool parse(const QByteArray& data, QString* error = nullptr);
    bool load(const QString& path, QString* error = nullptr);

    const QList<QStringList>& tips() const { return m_tips; }
    // Tips with at least one line.
    int nonEmptyCount() const;
    // Lines of the n-th tip (1-based) joined by line breaks; empty when n is out of range.
    QString tipText(int n) const;

private:
    QList<QStringList> m_tips;
};

} // namespace tv::vdx
