#pragma once

#include <QString>
#include <QStringList>

namespace tv::records {

// Option lists written as comma text: items separated by commas, an item in
// double quotes may hold commas, and a doubled quote inside stands for one.
class CommaText final
{
public:
    CommaText() = delete;

    static QStringList split(const QString& text);
};

} // namespace tv::records
