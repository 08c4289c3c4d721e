/*
 * Answers the plug-in interface from the data in AddOnInfo, so a plain add-on needs little code of
 * its own. Views are numbered from 1. A descriptor from describeEditor() goes back through
 * freeDescriptor(), while createEditor() gets its window from the virtual createWindow().
 */
#include "addons/common/CAddOn.h"

#include "interfaces/IEditorExtensions.h"

#include <QKeySequence>
#include <QWidget>

// The base is built before m_info, so className is read before info is moved from.
CAddOn::CAddOn(AddOnInfo info, IUnknown *outer)
    : ComObject(info.className, IID_IGenericEditorPluginInterface, outer), m_info(std::move(info))
{}

HRESULT CAddOn::connect(IMemAPI *api, IClientServices *services)
{
    m_api = api;
    m_services = services;
    return S_OK;
}

int CAddOn::editorCount(HRESULT *result)
{
    return answer(int(m_info.editors.size()), S_OK, result);
}

TEditorDescriptor *CAddOn::describeEditor(int index, HRESULT *result)
{
    if (!hasEditor(index))
        return answer(nullptr, E_FAIL, result);

    const EditorInfo &editor = m_info.editors[index - 1];
    auto *descriptor = new TEditorDescriptor{
        .id = m_info.id,
        .caption = new QString(editor.caption),
        .accelerator =
            editor.accelerator.isEmpty() ? nullptr : new QKeySequence(editor.accelerator),
        .menuPath = editor.menuPath.isEmpty() ? nullptr : new QString(editor.menuPath),
        .groupPosition = editor.groupPosition,
        .itemPosition = editor.itemPosition,
        .flags = editor.flags,
        .viewIndex = editor.viewIndex,
    };
    // A tag of another length is left out. qstrcpy also writes the closing zero.
    if (editor.windowTag.size() == kWindowTagLength)
        qstrcpy(descriptor->windowTag, editor.windowTag.constData());
    return answer(descriptor, S_OK, result);
}

HRESULT CAddOn::freeDescriptor(TEditorDescriptor *descriptor)
{
    if (!descriptor)
        return E_FAIL;
    // Accelerator and menu path may be null, which delete accepts.
    delete descriptor->caption;
    delete descriptor->accelerator;
    delete descriptor->menuPath;
    delete descriptor;
    return S_OK;
}

QWidget *CAddOn::createEditor(int index, HRESULT *result)
{
    // With createsAnyIndex, an index outside the list reaches createWindow(), so an override must
    // cope with it.
    QWidget *window = hasEditor(index) || m_info.createsAnyIndex ? createWindow(index) : nullptr;
    if (!window)
        return answer(nullptr, E_FAIL, result);

    // Qt deletes the window once it has closed, so a pointer kept to it dies then.
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (m_info.windowName)
        window->setObjectName(QString::fromLatin1(m_info.windowName));
    return answer(window, S_OK, result);
}

IEditorExtensions *CAddOn::editorExtensions(QWidget *window, HRESULT *result)
{
    auto *extensions = m_info.acceptsAnyEditor || isOwnWindow(window)
                           ? dynamic_cast<IEditorExtensions *>(window)
                           : nullptr;
    // By default null comes with S_OK, so a caller must test the pointer, not the code.
    return answer(extensions, extensions ? S_OK : m_info.noExtensionsResult, result);
}

bool CAddOn::isOwnWindow(QWidget *window) const
{
    const auto *extensions = dynamic_cast<IEditorExtensions *>(window);
    return extensions && extensions->plugin == this;
}

QWidget *CAddOn::createWindow(int /*index*/)
{
    return m_info.newWindow ? m_info.newWindow(this) : nullptr;
}
