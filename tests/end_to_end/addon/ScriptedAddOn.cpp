// An add-on that offers the views of the running test's AddOnScript, and reports every call.

#include "interfaces/IEditorExtensions.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "platform/ComObject.h"
#include "tests/end_to_end/addon/AddOnScript.h"

#include <QVariant>
#include <QWidget>

namespace {

// SCRIPT_SLOT comes from the build, so the same source can be compiled once for each add-on.
constexpr AddOnScript::Slot kSlot = AddOnScript::SCRIPT_SLOT;
constexpr QSize kWindowSize(300, 200);

AddOnScript &script()
{
    return AddOnScript::current();
}

QString addOnName()
{
    return kSlot == AddOnScript::kFirst ? "first" : "second";
}

// Puts the add-on's name in front, so "create 2" is logged as "first create 2" and tests can
// filter by add-on or by call.
void record(const QString &call)
{
    script().record(addOnName() + u' ' + call);
}

void record(const QString &call, int number)
{
    record(call + u' ' + QString::number(number));
}

// View indices start at 1, and bits outside the mask are ignored: index 2 gives position 1. Index
// 0 wraps round to the largest position and so yields null, like an index past the end.
const ScriptedView *viewAt(int index)
{
    const std::vector<ScriptedView> &views = script().views[kSlot];
    const std::size_t position = std::size_t(index & kViewIndexMask) - 1;
    return position < views.size() ? &views[position] : nullptr;
}

// A static object lives as long as its library is loaded, so the count drops back only when the
// library is really unloaded. The script must exist before the library is loaded and until after
// it is unloaded.
const struct LibraryWatch
{
    LibraryWatch() { ++script().loadedLibraries; }
    ~LibraryWatch() { --script().loadedLibraries; }
} libraryWatch;

// An editor window that reports its binding and execution to the script. The index must belong to
// a scripted view, since the constructor and setMemAPI() read that view's settings.
class ScriptedWindow : public QWidget, public IEditorExtensions
{
public:
    ScriptedWindow(IGenericEditorPluginInterface *owner, int index)
        : IEditorExtensions(owner), m_index(index)
    {
        ++script().liveWindows;
        // Closing deletes the window, and only its destructor lowers liveWindows, so a window that
        // is merely hidden still counts.
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(addOnName() + u' ' + QString::number(index));
        setWindowTitle(objectName());
        if (viewAt(index)->fixedSize)
            setFixedSize(kWindowSize);
        else
            resize(kWindowSize);
    }

    ~ScriptedWindow() override { --script().liveWindows; }

    HRESULT savePrivateData(QVariant *data) override
    {
        *data = property("data");
        return S_OK;
    }

    HRESULT restorePrivateData(const QVariant *data) override
    {
        setProperty("data", *data);
        return S_OK;
    }

    HRESULT setMemAPI(IMemAPI *memAPI) override
    {
        // The interface is stored and the call logged before the hook runs, so a hook can use a
        // bound window, and calls it causes come later in the log.
        api = memAPI;
        record("bind", m_index);
        if (const auto &hook = viewAt(m_index)->hook)
            hook(this);
        return S_OK;
    }

    HRESULT execute() override
    {
        record("execute", m_index);
        return S_OK;
    }

private:
    const int m_index;
};

// The add-on object that the factory hands out. It answers from the script's views at the time of
// each call, so a test may change a view after the start. While it lives, the script points to it,
// which is how one add-on finds the other.
class ScriptedAddOn : public ComObject<IGenericEditorPluginInterface>
{
public:
    ScriptedAddOn() : ComObject("ScriptedAddOn", IID_IGenericEditorPluginInterface)
    {
        script().plugins[kSlot] = this;
    }

    ~ScriptedAddOn() override
    {
        // The count covers the windows of both add-ons, so the log shows whether any were still
        // open when this one was released.
        record("released, windows", script().liveWindows);
        script().plugins[kSlot] = nullptr;
    }

    HRESULT connect(IMemAPI *api, IClientServices *services) override
    {
        record(api && services ? "connect" : "connect to nothing");
        return S_OK;
    }

    HRESULT disconnect() override { return S_OK; }

    HRESULT notify(int event) override
    {
        record("notify", event);
        return S_OK;
    }

    int editorCount(HRESULT *) override { return int(script().views[kSlot].size()); }

    // Describes the view itself, or passes the request on to the second add-on. With handedOverTo
    // = 2 in the first add-on, the descriptor names the second as owner and 2 as index, so opening
    // it shows "second 2". The second add-on must be loaded by then.
    TEditorDescriptor *describeEditor(int index, HRESULT *) override
    {
        const ScriptedView *view = viewAt(index);
        if (!view || view->handedOverTo == 0)
            return describeOwnEditor(index, nullptr);
        IGenericEditorPluginInterface *owner = script().plugins[AddOnScript::kSecond];
        TEditorDescriptor *descriptor = owner->describeOwnEditor(view->handedOverTo, nullptr);
        descriptor->owner = owner;
        descriptor->viewIndex = descriptor->ownerIndex = view->handedOverTo;
        return descriptor;
    }

    TEditorDescriptor *describeOwnEditor(int index, HRESULT *) override
    {
        const ScriptedView *view = viewAt(index);
        if (!view)
            return nullptr;
        // Counted here and discounted in freeDescriptor(), so a descriptor that the host never
        // returns shows up at the tear-down.
        ++script().liveDescriptors;
        auto *descriptor = new TEditorDescriptor{
            .id = AddOnScript::kIds[kSlot],
            .menuPath = view->path.isEmpty() ? nullptr : new QString(view->path),
            .groupPosition = view->groupPosition,
            .itemPosition = view->itemPosition,
            .flags = view->flags,
            .skipResourceCheck = view->skipsLimit,
            .windowControlParam = index,
            .viewIndex = view->viewIndex,
            .submenuId = view->submenuId,
        };
        // Cuts a tag that is too long and still ends it with a zero.
        qstrncpy(descriptor->windowTag, view->windowTag, sizeof(descriptor->windowTag));
        return descriptor;
    }

    HRESULT freeDescriptor(TEditorDescriptor *descriptor) override
    {
        --script().liveDescriptors;
        delete descriptor->menuPath;
        delete descriptor;
        return S_OK;
    }

    // A window view yields a new window. An action yields null: its hook runs with no window,
    // between the "create" and "acted" entries, so the log shows whether the action ran to its
    // end.
    QWidget *createEditor(int index, HRESULT *) override
    {
        record("create", index);
        const ScriptedView *view = viewAt(index);
        if (!(view->flags & eAction))
            return new ScriptedWindow(this, index);
        if (view->hook)
            view->hook(nullptr);
        record("acted", index);
        return nullptr;
    }

    IEditorExtensions *editorExtensions(QWidget *window, HRESULT *) override
    {
        // A window that is not a ScriptedWindow of this library gives null.
        return dynamic_cast<ScriptedWindow *>(window);
    }

    HRESULT showView(QWidget *window, int index) override
    {
        // Visibility on entry tells a window that is already on the screen from one being shown,
        // hence the two words.
        record(window->isVisible() ? "reselect" : "select", index);
        return S_OK;
    }

    /// The first add-on answers with the code.
    HRESULT handleBroadcast(int code) override
    {
        record("broadcast", code);
        return kSlot == AddOnScript::kFirst ? code : S_OK;
    }
};

} // namespace

// C linkage keeps the exported name unmangled, so that it can be looked up by name. A refusal is
// logged before null is returned, so a test can tell that the library was asked.
extern "C" Q_DECL_EXPORT IGenericEditorPluginInterface *corvex2_factory()
{
    if (script().refusesToLoad[kSlot]) {
        record("refuse");
        return nullptr;
    }
    return new ScriptedAddOn;
}
