#pragma once

#include "tests/support/MessageAnswers.h"
#include "tests/support/Printers.h"
#include "tests/support/host/TestHost.h"
#include "widgets/controls/COnOffButton.h"

#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

/// One window in the real component. Parameters go by their named addresses.
class AssignFixture : public testing::Test
{
protected:
    template<typename Widget = QWidget>
    Widget *find(const QString &name) const
    {
        auto *widget = window->findChild<Widget *>(name);
        if (!widget)
            throw std::runtime_error("No widget " + name.toStdString());
        return widget;
    }

    TSingleBaseAddress address(const QString &name) const
    {
        TParsedAddress parsed;
        if (host.api()->MAPI_parseNamedAddress(&parsed, &name) != S_OK)
            throw std::runtime_error("No parameter " + name.toStdString());
        return parsed.sections.front();
    }

    int get(const QString &name) const { return host.api()->readValue(address(name)); }

    void set(const QString &name, int value)
    {
        EXPECT_EQ(host.api()->writeValue(address(name), value), S_OK) << qPrintable(name);
    }

    void click(const QString &name, const QPoint &position = {})
    {
        // A button takes no click while it still shows the last one.
        if (auto *button = qobject_cast<COnOffButton *>(find(name)))
            button->setClicked(false);
        QTest::mouseClick(find(name), Qt::LeftButton, {}, position);
        host.settle();
    }

    TestHost host;
    MessageAnswers user;
    QWidget *window = nullptr;
};

/// The model tells its observers from a thread of its own.
#define EXPECT_SOON(condition) EXPECT_TRUE(QTest::qWaitFor([&] { return condition; })) << #condition
