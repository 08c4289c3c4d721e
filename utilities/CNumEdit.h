#pragma once

#include "utilities/Export.h"

#include <QObject>

class QLineEdit;
class QWidget;

namespace NS_Utilities {

/// Lets the user type a number straight onto its parent widget, in a borderless line edit that
/// covers it. GUI thread only.
class CORVEX2_UTILITIES_EXPORT CNumEdit : public QObject
{
    Q_OBJECT

public:
    explicit CNumEdit(QWidget *parent, const char *name = nullptr);

    /// Opens the edit with the number that `text` starts with, written with the printf `format`
    /// for one double; infinity is shown as it is. Null when the parent is not a widget.
    QLineEdit *doEdit(const QString &text, const char *format);

public slots:
    void abortInput();
    /// Aborts instead when the edit holds no number.
    void acceptInput();

signals:
    /// Return was pressed; the edit is still shown.
    void numberProposed(double number);
    /// Follows numberProposed() once the edit is hidden.
    void inputAccepted(double number);
    /// The edit lost the focus.
    void inputAborted(double number);

protected:
    /// The parent's one edit, which is made on first use.
    QLineEdit *editBox();
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *editedWidget() const;
    QLineEdit *existingEditBox() const;

    bool m_accepting = false;
};

} // namespace NS_Utilities
