#pragma once

#include "utilities/H_GUID.h"
#include "widgets/Export.h"

#include <QObject>
#include <QPointer>

class CHotspotLabel;
class TMemProxy;

/// Opens another editor, for the channel of a bound widget, when a label's hot spot is double
/// clicked. It is a child of the label. The proxy must be that widget, a QObject, which the opener
/// watches: once the widget is gone, and for a proxy that is no QObject, it opens nothing. GUI
/// thread only.
class CORVEX2_WIDGETS_EXPORT EditorOpener : public QObject
{
    Q_OBJECT

public:
    static constexpr int kAnyModifiers = -1;

    /// `modifiers` are the keys that must be held, as bits of `NS_Utilities::modifierState`.
    EditorOpener(CHotspotLabel *label, TMemProxy *proxy, const H_GUID &editorClass, int editorIndex,
                 int modifiers = kAnyModifiers, int channelOffset = 0);

public slots:
    void openAnEditor(int modifiers);
    void openAnEditor();

private:
    /// Null once the widget is gone.
    TMemProxy *proxy() const { return m_widget ? m_proxy : nullptr; }

    TMemProxy *const m_proxy;
    const QPointer<QObject> m_widget;
    const H_GUID m_editorClass;
    const int m_editorIndex;
    const int m_modifiers;
    const int m_channelOffset;
};
