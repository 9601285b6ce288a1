#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace tv::zrforms {

// Remembers the password for automatic login of this copy of the program,
// sealed for the current user (the remembered-password file of the login).
class TQ_DLL_Users_AutoLoginSet final : public QDialog
{
    Q_OBJECT

public:
    TQ_DLL_Users_AutoLoginSet(const QString& fileName, const QString& keyFile, bool autoLoginOn,
                              QWidget* parent = nullptr);

    void confirm();
    QString status() const;

private:
    QString m_fileName;
    QString m_keyFile;
    QLineEdit* m_password = nullptr;
    QLabel* m_status = nullptr;
};

// Tells that the remembered password was refused.
class TQ_DLL_User_ALError final : public QDialog
{
    Q_OBJECT

public:
    explicit TQ_DLL_User_ALError(QWidget* parent = nullptr);
};

} // namespace tv::zrforms
