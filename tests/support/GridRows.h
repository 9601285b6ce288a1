#pragma once

#include <QString>
#include <QStringList>

namespace tv::test {

class ModalWindow;

// A column of the window's grid XDBGrid1 as shown, top to bottom.
QStringList gridColumn(ModalWindow& w, int column = 0);
// Makes the first row whose first column shows text current (failing the test when none does).
void selectGridRow(ModalWindow& w, const QString& text);

} // namespace tv::test
