/*
 * Creates or replaces a file for a test, which fails if it cannot be opened.
 */
#pragma once

#include "tests/support/Printers.h" // IWYU pragma: export

#include <QFile>

#include <gtest/gtest.h>

inline void writeFile(const QString &path, const QByteArray &contents = {})
{
    QFile file(path);
    // Leaves this helper only; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}
