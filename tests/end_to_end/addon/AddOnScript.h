#pragma once

#include "interfaces/TEditorDescriptor.h"
#include "platform/Guid.h"
#include "tests/end_to_end/addon/Export.h"

#include <QMutex>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

class QWidget;

/// One view of a scripted add-on. Its window is named after the add-on and the index, as in
/// "first 2", and keeps its private data in the property "data".
struct ScriptedView
{
    QString path;
    quint16 flags = eSingleInstance;
    quint16 groupPosition = 300;
    quint16 itemPosition = 100;
    int viewIndex = 0;
    int submenuId = -1;
    /// The view's index is the parameter that goes with it.
    const char *windowTag = "";
    bool skipsLimit = false;
    bool fixedSize = false;
    /// Above 0: describeEditor() hands the view over to that one of the second add-on.
    int handedOverTo = 0;
    /// Runs in createEditor() of an action, and in setMemAPI() of a window.
    std::function<void(QWidget *window)> hook;
};

/// Tells the two add-ons of the test folder what to offer, and hears what is done to them. There is
/// one at a time. The views are set before the menus are built; the rest is for any thread.
class CORVEX2_TEST_SCRIPT_EXPORT AddOnScript
{
    Q_DISABLE_COPY_MOVE(AddOnScript)

public:
    enum Slot { kFirst, kSecond };
    static constexpr GUID kIds[] = {GUID{"{7E570002-0000-4000-8000-000000000001}"},
                                    GUID{"{7E570002-0000-4000-8000-000000000002}"}};

    AddOnScript();
    ~AddOnScript();
    static AddOnScript &current();

    void record(const QString &call);
    /// The calls since the last time, such as "first create 2", that contain `word`.
    QStringList takeCalls(const QString &word = {});

    std::vector<ScriptedView> views[2];
    /// The add-on's factory hands out nothing, as a faulty add-on's does.
    std::atomic<bool> refusesToLoad[2] = {};
    std::atomic<IGenericEditorPluginInterface *> plugins[2] = {};
    std::atomic<int> liveDescriptors = 0;
    std::atomic<int> liveWindows = 0;
    std::atomic<int> loadedLibraries = 0;

private:
    QMutex m_mutex;
    QStringList m_calls;
};
