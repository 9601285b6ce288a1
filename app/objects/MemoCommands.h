#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMenu;
class QPlainTextEdit;

namespace tv::records {
class TZR_Slownik;
}

namespace tv::app {

// The right-click commands of a description memo, numbered 1 to 14 as the
// users know them. 5 and 6 (templates) only where a chooser is set; 7 (a
// phrase from the dictionaries) only once a phrase chooser is set, and
// until then it does nothing.
class MemoCommands final : public QObject
{
    Q_OBJECT

public:
    // The chosen text, or nothing when the window was cancelled.
    using Chooser = std::function<std::optional<QString>()>;

    static constexpr int kCount = 14;
    static constexpr int kSeparatorLength = 37;
    static constexpr int kPhraseDictionary = 1; // "Zwroty technologiczne"

    // Builds the menu on the memo; templates on adds items 5 and 6.
    MemoCommands(QPlainTextEdit* memo, bool withTemplates);

    void setTemplateChooser(Chooser chooser) { m_templates = std::move(chooser); }
    void setPhraseChooser(Chooser chooser) { m_phrases = std::move(chooser); }
    // Item 7 picks from the technology phrases (grouped dictionary type 1).
    void setPhraseDictionary(records::TZR_Slownik& dictionaries);

    static QString itemText(int number);
    QMenu* menu() const { return m_menu; }
    void run(int number);

private:
    void insert(const QString& text);
    void wrapSelection(const QString& before, const QString& after);
    void print();

    QPlainTextEdit* m_memo;
    QMenu* m_menu;
    Chooser m_templates;
    Chooser m_phrases;
};

} // namespace tv::app
