// The floor for the program's start: a Qt Widgets program that shows one
// plain window and, once it has been painted, says so like the program's
// start-up hook and ends. With --text the window holds one line of text,
// which brings in the font set-up that any window with words pays for.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

class BareWindow final : public QWidget
{
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        if (m_painted)
            return;
        m_painted = true;
        // Delivered once the paint is finished, as in the program's hook.
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
    }

    void customEvent(QEvent* /*event*/) override
    {
        std::fputs("window shown\n", stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(400, 300);
    if (QCoreApplication::arguments().contains(u"--text"_s))
        (new QVBoxLayout(&window))->addWidget(new QLabel(u"Wpisz hasło"_s, &window));
    window.show();
    return QApplication::exec();
}
