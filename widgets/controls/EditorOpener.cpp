#include "widgets/controls/EditorOpener.h"

#include "interfaces/IClientServices.h"
#include "memapi/TMemProxy.h"
#include "utilities/BasicHelpers.h"
#include "widgets/controls/CHotspotLabel.h"

#include <QUuid>
#include <QVariant>

EditorOpener::EditorOpener(CHotspotLabel *label, TMemProxy *proxy, const H_GUID &editorClass,
                           int editorIndex, int modifiers, int channelOffset)
    : QObject(label), m_proxy(proxy), m_editorClass(editorClass), m_editorIndex(editorIndex),
      m_modifiers(modifiers), m_channelOffset(channelOffset)
{
    if (label && proxy) {
        connect(label, qOverload<int>(&CHotspotLabel::hotspotDoubleClicked), this,
                qOverload<int>(&EditorOpener::openAnEditor));
    }
}

void EditorOpener::openAnEditor(int modifiers)
{
    if (m_modifiers != kAnyModifiers && modifiers != m_modifiers)
        return;
    IClientServices *services = m_proxy && m_proxy->memAPI ? m_proxy->memAPI->MAPI_cs() : nullptr;
    if (!services)
        return;

    // Opening a window may close others, and this label with them.
    const int channel = m_proxy->channel + m_channelOffset;
    const QUuid editorClass = m_editorClass.toUuid();
    QWidget *window = nullptr;
    if (services->openEditor(&editorClass, m_editorIndex, &window, nullptr, false) != S_OK
        || !window)
        return;
    window->setProperty("channel", channel);
    window->show();
    window->setFocus();
}

void EditorOpener::openAnEditor()
{
    openAnEditor(NS_Utilities::modifierState());
}
