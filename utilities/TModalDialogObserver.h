#pragma once

#include "utilities/Export.h"

#include <QObject>

/// Tells whether a modal dialog is open, and can make it close. May be asked on any thread, but
/// closes nothing off the GUI thread.
class CORVEX2_UTILITIES_EXPORT TModalDialogObserver : public QObject
{
    Q_OBJECT

public:
    explicit TModalDialogObserver(QObject *parent = nullptr);

    bool moreProcessingNeeded() const;
    QObject *qObject() { return this; }

public slots:
    /// Rejects the topmost modal dialog once control is back in the event loop.
    void cancelAllDialogs();
};
