/*
 * Puts the document controller's questions to the user through Qt's file dialogs and
 * showMessageBox(), and turns the button pressed into an Answer or a bool. The methods keep no
 * state between calls and block until the user has answered.
 */
#include "utilities/DocumentDialogs.h"

#include "utilities/MessageBoxes.h"

#include <QFileDialog>

namespace NS_Utilities {

DocumentDialogs::~DocumentDialogs() = default;

QString DocumentDialogs::chooseFileToSave(QWidget *parent, const QString &start,
                                          const QString &filters, QString *selectedFilter)
{
    // The controller asks about overwriting, once the name has its extension.
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Choose a filename to save under"),
                                        start, filters, selectedFilter,
                                        QFileDialog::DontConfirmOverwrite);
}

QString DocumentDialogs::chooseFileToLoad(QWidget *parent, const QString &start,
                                          const QString &filters, QString *selectedFilter)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Choose a document to load"), start,
                                        filters, selectedFilter);
}

DocumentDialogs::Answer DocumentDialogs::askToSaveChanges(QWidget *parent, const QString &caption,
                                                          const QString &text)
{
    // The last argument is the result of Escape and of a parent deleted while the box is open. A
    // dismissed question thus counts as Cancel and not as No, which would give the changes up.
    switch (showMessageBox(QMessageBox::Question, parent, caption, text,
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                           QMessageBox::Yes, QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

bool DocumentDialogs::askToOverwrite(QWidget *parent, const QString &caption, const QString &text)
{
    // Yes is preselected, so Return agrees to overwrite, while Escape counts as No.
    return showMessageBox(QMessageBox::Question, parent, caption, text,
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No)
           == QMessageBox::Yes;
}

void DocumentDialogs::showError(QWidget *parent, const QString &caption, const QString &text)
{
    // The default arguments give a single OK button, so there is no answer to pass on.
    showMessageBox(QMessageBox::Critical, parent, caption, text);
}

} // namespace NS_Utilities
