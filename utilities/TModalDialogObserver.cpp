/*
 * Answers whether a modal window is open, and closes the topmost one by a call left to the event
 * loop.
 */
#include "utilities/TModalDialogObserver.h"

#include "utilities/BasicHelpers.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

TModalDialogObserver::TModalDialogObserver(QObject *parent) : QObject(parent) {}

bool TModalDialogObserver::moreProcessingNeeded() const
{
    // Unlike activeModalWidget(), this does not look into a window that may be going away.
    return QCoreApplication::instance() && QGuiApplication::modalWindow();
}

void TModalDialogObserver::cancelAllDialogs()
{
    if (!NS_Utilities::mainThreadRunning())
        return;
    // The modal widget is also the timer's context, so if it is destroyed first, the pending call
    // is dropped.
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        QTimer::singleShot(0, dialog, &QDialog::reject);
    else if (modal)
        QTimer::singleShot(0, modal, &QWidget::close);
}
