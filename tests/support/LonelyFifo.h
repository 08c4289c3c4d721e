#pragma once

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stop_token>
#include <thread>

/// A FIFO that no program writes to, so that opening it for reading waits for ever. After a while
/// a writer comes and sets such a reader free: a test that would hang fails instead. Any thread.
class LonelyFifo
{
    Q_DISABLE_COPY_MOVE(LonelyFifo)

public:
    explicit LonelyFifo(const QString &path) : m_name(path), m_path(QFile::encodeName(path))
    {
        EXPECT_EQ(mkfifo(m_path.constData(), 0600), 0) << path.toStdString();
        m_writer = std::jthread([this](const std::stop_token &stop) { rescue(stop); });
    }

    ~LonelyFifo()
    {
        m_writer = {};
        unlink(m_path.constData());
    }

    QString path() const { return m_name; }
    /// True once a reader has had to be set free.
    bool blocked() const { return m_blocked; }

private:
    static constexpr std::chrono::seconds kPatience{2};
    static constexpr std::chrono::milliseconds kLookInterval{20};

    void rescue(const std::stop_token &stop)
    {
        const auto start = std::chrono::steady_clock::now();
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(kLookInterval);
            if (std::chrono::steady_clock::now() - start < kPatience)
                continue;
            // Without a waiting reader this fails at once, and leaves a later reader waiting.
            if (const int end = open(m_path.constData(), O_WRONLY | O_NONBLOCK); end >= 0) {
                close(end);
                m_blocked = true;
            }
        }
    }

    const QString m_name;
    const QByteArray m_path;
    std::atomic<bool> m_blocked = false;
    std::jthread m_writer;
};
