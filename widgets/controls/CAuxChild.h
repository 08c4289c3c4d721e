#pragma once

#include "memapi/TMemProxy.h"

#include <QList>
#include <QObject>
#include <QRect>

class CCompositeAux;
class QPainter;

/// One send of a CCompositeAux. Its address is that of the level; the on/off and pre/post switches
/// lie just before it. GUI thread only, except for `process`.
class CAuxChild : public QObject, public TMemProxy
{
    Q_OBJECT
    CORVEX2_MEM_PROXY

public:
    explicit CAuxChild(CCompositeAux *composite);
    ~CAuxChild() override;

    void connectMemAPI() override;
    void disconnectMemAPI() override;

    /// Within the composite.
    QRect geometry() const { return m_geometry; }
    void setGeometry(const QRect &geometry) { m_geometry = geometry; }
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }
    /// A fixed send shows the nominal level, after the fader, and writes no level.
    void setFixed(bool fixed);

    void paintSend(QPainter &painter) const;
    void pressAt(const QMouseEvent &event);
    void dragTo(int x);
    void releaseAt(int x);
    void toggle();

private:
    TSingleBaseAddress switchAddress(int distance) const;
    int stateImageIndex() const;
    int barLength() const;
    int valueFromPosition(int x) const;
    void setLevel(int level);

    CCompositeAux *m_composite;
    QList<quint32> m_observedKeys;
    QRect m_geometry;
    int m_level = 0;
    int m_state = -1;
    bool m_dragging = false;
    bool m_hidden = false;
    bool m_fixed = false;
};
