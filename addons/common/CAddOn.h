#pragma once

#include "interfaces/IGenericEditorPluginInterface.h"
#include "interfaces/TEditorDescriptor.h"
#include "platform/ComObject.h"

#include <QList>
#include <QString>

#include <new>

/// The order of the menus in the menu bar.
enum MenuGroup : quint16 {
    kFileMenu = 100,
    kEditMenu = 200,
    kWindowsMenu = 300,
    kViewMenu = 500,
    kHelpMenu = 600,
};

/// One view of an add-on, from which its descriptors are made. See TEditorDescriptor.
struct EditorInfo
{
    QString caption;
    QString menuPath;
    QString accelerator;
    quint16 groupPosition = TEditorDescriptor().groupPosition;
    quint16 itemPosition = TEditorDescriptor().itemPosition;
    quint16 flags = eSingleInstance;
    QByteArray windowTag;
    int viewIndex = 0;
};

/// All in which one plain add-on differs from another.
struct AddOnInfo
{
    const char *className;
    QUuid id;
    /// View n is the nth of these.
    QList<EditorInfo> editors;

    /// As a rule `newWindow<TEditorWindow<Form>>`.
    QWidget *(*newWindow)(IGenericEditorPluginInterface *plugin) = nullptr;
    /// Replaces the object name that the form gives itself.
    const char *windowName = nullptr;
    /// Makes createEditor() answer every index, not only those of `editors`.
    bool createsAnyIndex = false;

    /// Makes editorExtensions() answer for the windows of other add-ons too.
    bool acceptsAnyEditor = false;
    /// What editorExtensions() reports when it returns null.
    HRESULT noExtensionsResult = S_OK;
    HRESULT notifyResult = S_OK;
};

template<typename Window>
QWidget *newWindow(IGenericEditorPluginInterface *plugin)
{
    return new Window(plugin);
}

/// The plug-in object of an add-on. A subclass gives it an AddOnInfo, and overrides only what
/// that cannot say. It is counted on any thread; all else is for the GUI thread.
class CAddOn : public ComObject<IGenericEditorPluginInterface>
{
public:
    HRESULT connect(IMemAPI *api, IClientServices *services) override;
    HRESULT disconnect() override { return S_OK; }
    HRESULT notify(int /*event*/) override { return m_info.notifyResult; }

    int editorCount(HRESULT *result) override;
    TEditorDescriptor *describeEditor(int index, HRESULT *result) override;
    HRESULT freeDescriptor(TEditorDescriptor *descriptor) override;

    QWidget *createEditor(int index, HRESULT *result) override;
    IEditorExtensions *editorExtensions(QWidget *window, HRESULT *result) override;

    /// Both are null until connect().
    IMemAPI *memAPI() const { return m_api; }
    IClientServices *services() const { return m_services; }

protected:
    explicit CAddOn(AddOnInfo info, IUnknown *outer = nullptr);

    const AddOnInfo &info() const { return m_info; }
    bool hasEditor(int index) const { return index >= 1 && index <= m_info.editors.size(); }
    bool isOwnWindow(QWidget *window) const;

    /// The window of a view that createEditor() has accepted, or null.
    virtual QWidget *createWindow(int index);

    /// Returns `value`, and passes `code` on to a caller that asks for it.
    template<typename Value>
    static Value answer(Value value, HRESULT code, HRESULT *result)
    {
        if (result)
            *result = code;
        return value;
    }

private:
    const AddOnInfo m_info;
    IMemAPI *m_api = nullptr;
    IClientServices *m_services = nullptr;
};

/// Defines an add-on's only export, which makes its plug-in object.
#define CORVEX2_ADDON_FACTORY(name, AddOn)                                                         \
    extern "C" Q_DECL_EXPORT IGenericEditorPluginInterface *name()                                 \
    {                                                                                              \
        return new (std::nothrow) AddOn;                                                           \
    }

#define CORVEX2_ADDON(AddOn) CORVEX2_ADDON_FACTORY(corvex2_factory, AddOn)
