#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <future>

/// Carries one call to the GUI thread, where calls run in the order in which they were posted. The
/// carrier owns the call and all that it has captured, so a caller that stops waiting leaves
/// nothing dangling. Any thread.
class TSimpleMarshaller : public QObject
{
public:
    /// The future is ready once the call has run and its captures have been let go.
    static std::future<void> post(std::function<void()> call);
    /// Waits at most `patience` for such a call, named by `what`. The GUI thread takes the console
    /// model's lock for much of its work, so the caller must not hold it.
    static void await(const std::future<void> &done, std::chrono::milliseconds patience,
                      const char *what);

private:
    explicit TSimpleMarshaller(std::function<void()> call) : m_call(std::move(call)) {}

    static void deliver(QObject *carrier);

    std::function<void()> m_call;
    std::promise<void> m_done;
};
