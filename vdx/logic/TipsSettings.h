#pragma once

#include <QString>

namespace tv::vdx {

// The tip window's settings file: the tips file's name with the extension
// ".ini"; section "a", key "b" = show the tips when the program starts.
class TipsSettings final
{
public:
    static QString settingsPath(const QString& tipsPath);

    // True unless the file says otherwise.
    static bool showAtStart(const QString& tipsPath);
    // False when the file cannot be written.
    static bool setShowAtStart(const QString& tipsPath, bool show);

    // Whether the window opens: at start only when the setting allows it.
    static bool shouldShow(bool atStart, bool showAtStartSetting);
};

} // namespace tv::vdx
