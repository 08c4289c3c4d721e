#include "widgets/controls/EditorOpener.h"

#include "interfaces/IClientServices.h"
#include "memapi/TMemProxy.h"
#include "utilities/BasicHelpers.h"
#include "widgets/controls/CHotspotLabel.h"

#include <QUuid>
#include <QVariant>

EditorOpener::EditorOpener(CHotspotLabel *label, TMemProxy *proxy, const H_GUID &editorClass,
                           int editorIndex, int modifiers, int channelOffset)
    : QObject(label), m_proxy(proxy), m_widget(dynamic_cast<QObject *>(proxy)),
      m_editorClass(editorClass), m_editorIndex(editorIndex), m_modifiers(modifiers),
      m_channelOffset(channelOffset)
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
    const TMemProxy *source = proxy();
    IClientServices *services = source && source->memAPI ? source->memAPI->MAPI_cs() : nullptr;
    if (!services)
        return;

    // Opening a window may close others, and this label with them.
    const int channel = source->channel + m_channelOffset;
    const QUuid editorClass = m_editorClass.toUuid();
    QWidget *window = nullptr;
    // Asked for unseen, a window would be taken for one that its caller embeds, and would open
    // over a maximised window instead of making it normal first.
    if (services->openEditor(&editorClass, m_editorIndex, &window, nullptr, true) != S_OK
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
