#pragma once

#include <QString>

/// Keeps an add-on's code loaded while it lives. Several components may hold the same file. Any
/// thread.
class AddOnLibrary
{
    Q_DISABLE_COPY_MOVE(AddOnLibrary)

public:
    explicit AddOnLibrary(QString file);
    ~AddOnLibrary();

    /// Null when the file is no library, or has no such export.
    QFunctionPointer resolve(const char *name) const;

private:
    const QString m_file;
};
