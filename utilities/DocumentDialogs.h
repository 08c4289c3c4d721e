#pragma once

#include "utilities/Export.h"

#include <QString>

class QWidget;

namespace NS_Utilities {

/// Everything that the document controller asks or tells the user. A test overrides it to supply
/// the answers. GUI thread only.
class CORVEX2_UTILITIES_EXPORT DocumentDialogs
{
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~DocumentDialogs();

    /// Empty when the user cancels. `selectedFilter` is offered first and receives the choice.
    virtual QString chooseFileToSave(QWidget *parent, const QString &start, const QString &filters,
                                     QString *selectedFilter);
    virtual QString chooseFileToLoad(QWidget *parent, const QString &start, const QString &filters,
                                     QString *selectedFilter);

    virtual Answer askToSaveChanges(QWidget *parent, const QString &caption, const QString &text);
    virtual bool askToOverwrite(QWidget *parent, const QString &caption, const QString &text);
    virtual void showError(QWidget *parent, const QString &caption, const QString &text);
};

} // namespace NS_Utilities
