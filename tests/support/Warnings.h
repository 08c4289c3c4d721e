#pragma once

#include <QString>

/// From now on a Qt warning, on any thread, fails the running test.
void failTestsOnWarnings();

/// Lets warnings that contain `text` pass while it lives.
class AllowedWarning
{
public:
    explicit AllowedWarning(QString text);
    ~AllowedWarning();
    Q_DISABLE_COPY_MOVE(AllowedWarning)

private:
    QString m_text;
};
