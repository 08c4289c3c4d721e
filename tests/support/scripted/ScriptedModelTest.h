#pragma once

#include "memapi/TMemProxy.h"
#include "platform/ComPtr.h"
#include "tests/support/Printers.h"
#include "tests/support/scripted/ScriptedModel.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::IsEmpty;

/// The first argument of every emission that \a spy has seen since the last call.
template<typename T = int>
QList<T> takeArguments(QSignalSpy &spy)
{
    QList<T> arguments;
    while (!spy.isEmpty())
        arguments << spy.takeFirst().first().value<T>();
    return arguments;
}

/// A fixture with a ScriptedModel, and one parameter to play with.
class ScriptedModelTest : public testing::Test
{
protected:
    static constexpr TSingleBaseAddress kParameter{1, 2, 3};
    static constexpr char kName[] = "03k1/k2";

    // Posted notifications hold references on the model.
    void TearDown() override { QCoreApplication::sendPostedEvents(); }

    /// Binds \a proxy to the parameter, which holds \a value, and delivers its first notification.
    void bind(TMemProxy &proxy, int value)
    {
        model->store(kParameter, value, 0);
        proxy.setNamedAddress(kName);
        api->MAPI_bindProxy(&proxy, 0);
        model->settle();
    }

    /// The console changes the parameter.
    void receive(int value)
    {
        model->store(kParameter, value);
        model->settle();
    }

    ComPtr<ScriptedModel> model = makeCom<ScriptedModel>();
    IMemAPI *api = model.get();
};
