/*
 * Publishes the one live script through a static pointer from construction to destruction, and
 * guards its log of calls with a mutex so that threads can record while the test reads.
 */
#include "tests/end_to_end/addon/AddOnScript.h"

#include <utility>

namespace {

AddOnScript *currentScript = nullptr;

} // namespace

AddOnScript::AddOnScript()
{
    currentScript = this;
}

AddOnScript::~AddOnScript()
{
    currentScript = nullptr;
}

AddOnScript &AddOnScript::current()
{
    if (!currentScript)
        qFatal("a scripted add-on has outlived its script");
    return *currentScript;
}

void AddOnScript::record(const QString &call)
{
    const QMutexLocker lock(&m_mutex);
    m_calls.append(call);
}

QStringList AddOnScript::takeCalls(const QString &word)
{
    const QMutexLocker lock(&m_mutex);
    // This empties the whole log, so calls that do not contain the word are dropped as well.
    return std::exchange(m_calls, {}).filter(word);
}
