#pragma once

#include <QTimer>
#include <QWidget>

namespace tv::vdx {

// The wait window's animation, drawn by the library itself in place of the
// system's shell animations: pages travelling between folders or into a bin.
class WaitAnimation final : public QWidget
{
    Q_OBJECT

public:
    enum class Kind
    {
        CopyFile,
        CopyFiles,
        DeleteFile,
        EmptyBin,
        MoveToBin,
    };
    static constexpr int FrameCount = 24;

    explicit WaitAnimation(QWidget* parent = nullptr);

    // 0..4; any other value keeps the recycle-bin animation.
    static Kind kindOf(int animation);
    void setKind(Kind kind);
    Kind kind() const { return m_kind; }

    void start();
    void stop();
    bool isRunning() const { return m_timer.isActive(); }
    int frame() const { return m_frame; }
    void setFrame(int frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind = Kind::EmptyBin;
    int m_frame = 0;
    QTimer m_timer;
};

} // namespace tv::vdx
