#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace tv::zrforms {

// Picks a department from the simple dictionary of the given type. The
// user windows get one from whoever opens them; without one their
// department buttons stay disabled.
class DepartmentChooser
{
public:
    virtual ~DepartmentChooser() = default;
    // The chosen phrase; nullopt when nothing was chosen.
    virtual std::optional<QString> choose(QWidget* owner, int dictionaryType) = 0;
};

} // namespace tv::zrforms
