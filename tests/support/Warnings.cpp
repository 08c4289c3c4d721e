/*
 * Turns Qt's warnings and critical messages into test failures, unless they contain a text from a
 * shared list. Each AllowedWarning adds its text to that list and takes it out again, under a
 * mutex because messages may come from any thread.
 */
#include "tests/support/Warnings.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace {

std::mutex allowedMutex;

// The offscreen platform says of every window call that it cannot carry out.
QStringList allowed{"This plugin does not support"};

bool isAllowed(const QString &message)
{
    const std::scoped_lock lock(allowedMutex);
    return std::ranges::any_of(std::as_const(allowed),
                               [&](const QString &text) { return message.contains(text); });
}

void handleMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtWarningMsg && type != QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    else if (!isAllowed(message))
        ADD_FAILURE() << "Qt warning: " << qUtf8Printable(message);
}

} // namespace

void failTestsOnWarnings()
{
    qInstallMessageHandler(handleMessage);
}

AllowedWarning::AllowedWarning(QString text) : m_text(std::move(text))
{
    const std::scoped_lock lock(allowedMutex);
    allowed.append(m_text);
}

AllowedWarning::~AllowedWarning()
{
    const std::scoped_lock lock(allowedMutex);
    // Removes one entry and not all equal ones, so a text allowed twice stays allowed until both
    // objects are gone.
    allowed.removeOne(m_text);
}
