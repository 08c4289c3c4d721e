/*
 * Runs the component in a test host with two scripted add-ons and checks at the end that nothing
 * has leaked. A test calls start() with the views to offer, then works through the host and reads
 * the add-ons' calls from the script. The tear-down releases the page before the component, then
 * compares the live counts with zero and the widgets with their number before the test.
 */
#pragma once

#include "platform/DeviceStream.h"
#include "tests/end_to_end/addon/AddOnScript.h"
#include "tests/support/Printers.h"
#include "tests/support/host/TestHost.h"

#include <QBuffer>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <future>
#include <optional>

/// The real component with the two scripted add-ons. Every test ends with the tear-down, which must
/// leave nothing behind.
class ComponentFixture : public testing::Test
{
protected:
    static constexpr QUuid kFirstId = AddOnScript::kIds[AddOnScript::kFirst];
    static constexpr QUuid kSecondId = AddOnScript::kIds[AddOnScript::kSecond];

    void start(std::vector<ScriptedView> first = {}, std::vector<ScriptedView> second = {},
               TestHostOptions options = {})
    {
        // The old host has to go first, as its add-ons read the views that are replaced next. This
        // also lets a test start twice.
        host.reset();
        script.views[AddOnScript::kFirst] = std::move(first);
        script.views[AddOnScript::kSecond] = std::move(second);
        options.pluginFolder = CORVEX2_TEST_PLUGIN_DIR;
        host.emplace(options);
        // Sets the calls of the start-up aside, so that later takeCalls() see only what the test
        // itself causes.
        startCalls = script.takeCalls();
    }

    void TearDown() override
    {
        if (host) {
            host->page().reset();
            host->releaseComponent();
            EXPECT_EQ(host->site().references(), 0);
        }
        host.reset();
        EXPECT_EQ(script.liveDescriptors, 0);
        EXPECT_EQ(script.liveWindows, 0);
        EXPECT_EQ(script.loadedLibraries, 0);
        EXPECT_EQ(QApplication::allWidgets().size(), m_widgetsBefore);
    }

    QStringList windowNames() const
    {
        QStringList names;
        for (const QWidget *editor : host->editors())
            names.append(editor ? editor->objectName() : "empty frame");
        return names;
    }

    static QMdiSubWindow *frameOf(const QWidget *editor)
    {
        return qobject_cast<QMdiSubWindow *>(editor->parentWidget());
    }

    /// Runs `call` on a thread of the host's, while the GUI thread stands still.
    template<typename Call>
    static auto offThread(Call call)
    {
        // The caller blocks here without handling events, so a call that waits for the GUI thread
        // would never finish.
        return std::async(std::launch::async, call).get();
    }

    /// The same, while the GUI thread goes on.
    template<typename Call>
    static auto besideEventLoop(Call call)
    {
        auto result = std::async(std::launch::async, call);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        // Should the wait time out, this still blocks until the call ends, but then without
        // handling events.
        return result.get();
    }

    /// A host's stream that holds `bytes`.
    static ComPtr<IStream> streamOf(const QByteArray &bytes)
    {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadOnly);
        return createDeviceStream(std::move(buffer));
    }

    // Declared before the host and so destroyed after it: the add-ons report to the script until
    // they are unloaded.
    AddOnScript script;
    QStringList startCalls;
    std::optional<TestHost> host;

private:
    // Taken while the fixture is constructed, before any host exists.
    const qsizetype m_widgetsBefore = QApplication::allWidgets().size();
};
