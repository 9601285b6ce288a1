#include "logic/CalcPlacement.h"

#include <gtest/gtest.h>

using tv::vdx::calculatorPosition;

namespace {

TEST(CalcPlacement, OpensAtThePointerOrFlipsAwayFromTheEdges)
{
    const QSize window(160, 230);
    const QSize screen(1024, 768);
    const struct
    {
        QPoint pointer;
        QPoint expected;
    } cases[] = {
        {{100, 100}, {100, 100}},  {{1000, 100}, {840, 100}}, // right edge: left of the pointer
        {{100, 700}, {100, 470}},                             // bottom edge: above the pointer
        {{1000, 700}, {840, 470}},                            // bottom-right corner: up and to the left
        {{864, 538}, {864, 538}},                             // exactly fits
        {{865, 539}, {705, 309}},                             // one pixel too far each way
    };
    for (const auto& c : cases)
        EXPECT_EQ(calculatorPosition(c.pointer, window, screen), c.expected)
            << c.pointer.x() << "," << c.pointer.y();
}

} // namespace
