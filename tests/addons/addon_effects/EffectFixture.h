/*
 * Runs one effect's editor against a TestModel for the suites derived from EffectFixture. load
 * builds a new harness for an effect and starts it on kUnit, and open adds a visible window on
 * top. Changes reach the window once settle has run, which settles the model first and the host
 * after it.
 */
#pragma once

#include "tests/support/Printers.h"
#include "tests/support/host/TestHost.h"
#include "tests/support/model/TestModel.h"
#include "tools/gallery/harness/EffectHarness.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

template<typename Widget = QWidget>
Widget &child(const QWidget *window, const char *name)
{
    auto *found = window->findChild<Widget *>(name);
    if (!found)
        throw std::runtime_error(std::string("There is no ") + name);
    return *found;
}

/// The window of a compressor on the real console model.
class EffectFixture : public testing::Test
{
protected:
    /// The unit whose channel digits the tests spell as "05".
    static constexpr int kUnit = 6;

    ~EffectFixture() override { delete window; }

    void load(const TamrelEffect &effect)
    {
        // The old window goes before emplace destroys the harness it came from. Deleting through
        // the QPointer is harmless when the window has already closed itself.
        delete window;
        harness.emplace(effect, *model.api());
        harness->start(kUnit);
        model.settle();
    }

    void open(const TamrelEffect &effect)
    {
        load(effect);
        window = harness->open(kUnit);
        window->show();
        settle();
    }

    void settle()
    {
        model.settle();
        TestHost::settle();
    }

    void click(const char *name)
    {
        child<QAbstractButton>(window, name).click();
        settle();
    }

    static QString parameter(int number)
    {
        // Channel digits count from zero, so unit 6 is "05".
        return QStringLiteral("05kEffect/kEffectParam%1").arg(number);
    }

    TestModel model;
    std::optional<EffectHarness> harness;
    QPointer<QWidget> window;
};
