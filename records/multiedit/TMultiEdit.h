#pragma once

#include "TMultiEditTyp.h"

#include <QFrame>
#include <QMenu>
#include <QPointer>
#include <QStringList>

class QAbstractButton;
class QKeyEvent;
class QLineEdit;

namespace tv::look {
class XiButton;
}

namespace tv::records {

class MultiEditShape;

// The one-line input of the record editor, filter box and library windows:
// a framed edit box with a small button, acting as text, pick list, integer,
// float, date, date-time or yes/no input by its kind. Always 20 high.
class TMultiEdit final : public QFrame
{
    Q_OBJECT

public:
    static constexpr int FixedHeight = 20;
    static constexpr int ButtonSize = 20;

    explicit TMultiEdit(QWidget* parent = nullptr);

    const QStringList& VList() const { return m_VList; }
    void setVList(const QStringList& list) { m_VList = list; }

    TMultiEditTyp MeMode() const { return m_MeMode; }
    void setMeMode(TMultiEditTyp kind);

    // Value setters act only in their own kind.
    QString vString() const { return m_vString; }
    void setVString(const QString& value);
    qint32 vInt() const { return m_vInt; }
    void setVInt(qint32 value);
    float vFloat() const { return m_vFloat; }
    void setVFloat(float value);
    bool vBool() const { return m_vBool; }
    void setVBool(bool value);
    // Day counts; 0 is empty.
    double vDate() const { return m_vDate; }
    void setVDate(double value);
    double vDateTime() const { return m_vDateTime; }
    void setVDateTime(double value);

    bool MeButton() const { return m_MeButton; }
    void setMeButton(bool visible);
    bool MeButtonD() const { return m_MeButtonD; }
    void setMeButtonD(bool value) { m_MeButtonD = value; }
    QString MeOnTxt() const { return m_MeOnTxt; }
    void setMeOnTxt(const QString& text) { m_MeOnTxt = text; }
    QString MeOffTxt() const { return m_MeOffTxt; }
    void setMeOffTxt(const QString& text) { m_MeOffTxt = text; }
    // Bounds of the number kinds; 0 means none.
    float MeMin() const { return m_MeMin; }
    void setMeMin(float value) { m_MeMin = value; }
    float MeMax() const { return m_MeMax; }
    void setMeMax(float value) { m_MeMax = value; }
    bool ROnly() const { return m_ROnly; }
    void setROnly(bool value);
    QString dbi_field() const { return m_dbi_field; }
    void setDbi_field(const QString& value) { m_dbi_field = value; }
    bool dbi_notnull() const { return m_dbi_notnull; }
    void setDbi_notnull(bool value);
    qint32 dbi_sl() const { return m_dbi_sl; }
    void setDbi_sl(qint32 value) { m_dbi_sl = value; }
    bool dbi_use_id() const { return m_dbi_use_id; }
    void setDbi_use_id(bool value) { m_dbi_use_id = value; }
    bool Enabled2() const { return m_Enabled2; }
    void setEnabled2(bool value);

    // Text := VList[index] and the list index := index; false (nothing
    // changed) for an index outside the list.
    bool SetIndex(int index);
    // vBool := (n == 1) and the text follows, whatever the kind.
    void SetBoolFromInt(int n);

    int ListIndex() const { return m_listIndex; }
    // -1 while the typed number lies outside the bounds (or is no number), else 0.
    int RangeError() const { return m_rangeError; }
    // The width as text, refreshed by every size change.
    QString caption() const;
    QString glyphName() const { return m_glyphName; }
    QString text() const;

    QLineEdit* edit() const { return m_edit; }
    QAbstractButton* button() const;
    QColor frameColour() const;
    // The pick list once the button has shown it (also the edit box's context menu).
    QMenu* pickMenu() const { return m_pickMenu; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void OnChangeV();
    void OnButtonClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
    void setText(const QString& text);
    void setEditColour(const QColor& colour);
    void editChanged(const QString& text);
    void checkRange(double number, bool valid);
    void buttonClicked();
    bool yesNoKey(const QKeyEvent& key);
    void showPickList();
    void showContextMenu(const QPoint& pos);
    QString boolText(bool value) const;

    MultiEditShape* m_shape = nullptr;
    QLineEdit* m_edit = nullptr;
    look::XiButton* m_button = nullptr;
    QPointer<QMenu> m_pickMenu;

    QStringList m_VList;
    TMultiEditTyp m_MeMode = meString;
    QString m_vString;
    qint32 m_vInt = 0;
    float m_vFloat = 0.0f;
    bool m_vBool = false;
    double m_vDate = 0.0;
    double m_vDateTime = 0.0;
    bool m_MeButton = true;
    bool m_MeButtonD = true;
    QString m_MeOnTxt;
    QString m_MeOffTxt;
    float m_MeMin = 0.0f;
    float m_MeMax = 0.0f;
    bool m_ROnly = false;
    QString m_dbi_field;
    bool m_dbi_notnull = false;
    qint32 m_dbi_sl = 0;
    bool m_dbi_use_id = false;
    bool m_Enabled2 = true;

    int m_listIndex = 0;
    int m_rangeError = 0;
    bool m_typing = false;
    QString m_glyphName;
};

} // namespace tv::records
