/*
 * Starts the editor in its host window and returns once it is online and has had half a second
 * more to settle. If the start fails or the wait runs out, the program ends.
 */
#include "benchmarks/support/editor/RunningEditor.h"

#include "benchmarks/support/Figure.h"
#include "genericeditor/IComponentCore.h"
#include "host/CommandLine.h"

#include <QTest>

RunningEditor::RunningEditor() : window(CORVEX2_COMPONENT_FILE)
{
    QString error;
    if (!window.start({}, &error) || !QTest::qWaitFor([this] { return api().isFullyOnline(); }))
        qFatal("The editor does not come online. %s", qPrintable(error));
    runEventLoop(500);
}

IMemAPI &RunningEditor::api() const
{
    const auto core = queryInterface<IUnknown>(window.editor().services().get(), IID_IUnknown);
    return *dynamic_cast<IComponentCore &>(*core).memApi();
}
