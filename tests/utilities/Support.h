#pragma once

#include "tests/support/Printers.h" // IWYU pragma: export

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

inline void writeFile(const QString &path, const QByteArray &contents = {})
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

/// Works the modal dialog that the next blocking call opens.
template<typename Dialog, typename Action>
void onNextDialog(Action action)
{
    QTimer::singleShot(0, [action] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        action(*dialog);
    });
}
