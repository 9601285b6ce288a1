#pragma once

#include <QString>
#include <cstdint>

namespace tv::vdx {

// The number keypad behind Dcalcgetnum and Dcalcgetint: an entry text edited
// key by key, and the results the window hands back.
class KeypadEngine final
{
public:
    void startFloat(float value);
    void startInt(std::int32_t value);

    void digit(int d);
    void point();
    void backspace();
    void toggleSign();
    void plusOne();
    void minusOne();
    void clear();
    // "OK": false (and nothing changes) when the entry is not a number.
    bool confirm();
    void cancel();

    QString entry() const { return m_entry; }
    float floatResult() const { return m_floatResult; }
    std::int32_t intResult() const { return m_intResult; }

private:
    void step(float delta);

    QString m_entry;
    float m_floatResult = 0.0f;
    std::int32_t m_intResult = 0;
    float m_initialFloat = 0.0f;
    std::int32_t m_initialInt = 0;
};

} // namespace tv::vdx
