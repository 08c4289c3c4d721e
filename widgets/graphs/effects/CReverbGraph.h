#pragma once

#include "memapi/TMemProxy.h"
#include "widgets/Export.h"
#include "widgets/graphs/effects/RevShape.h"

#include <QPolygon>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class ReverbKnob;

/// A reverb as a picture in depth: its envelopes at three frequencies, its reverb time on the
/// floor, its input filters on the left wall, and a ReverbKnob for each of its ten parameters. The
/// named address is any parameter of the effect unit.
///
/// Floor, walls and scales are the owner's to paint (see ReverbLayout.h), as the texture of the
/// window brush; without one the graph draws nothing. GUI thread only.
class CORVEX2_WIDGETS_EXPORT CReverbGraph : public QWidget, public TMemProxy
{
    Q_OBJECT
    CORVEX2_MEM_PROXY
    Q_PROPERTY(revType reverbType READ reverbType WRITE setReverbType)

public:
    enum revType { Large_Hall, Medium_Hall, Warm_Room, Woody_Room, Plate_1, Plate_2 };
    Q_ENUM(revType)

    explicit CReverbGraph(QWidget *parent = nullptr, const char *name = nullptr);
    ~CReverbGraph() override;

    void connectMemAPI() override;
    /// The knob under the mouse, or null.
    TMemProxy *realMemoryProxy(QMouseEvent *event) override;

    revType reverbType() const { return m_reverbType; }
    const RevShape *getRevShape() const { return &m_shape; }
    /// Null for a parameter that has none.
    ReverbKnob *knob(int parameter) const;

    // These show values, by Reverb::Parameter, and write nothing.
    void setDefaults(int type);
    void SetParameter(int parameter, float value);
    float GetParameter(int parameter) const { return float(m_shape.value(parameter)); }
    /// The parameter whose marker is drawn, or -1.
    void setEditTag(long parameter);

    int getZoom() const { return m_zoom; }
    /// False holds the zoom still, as during a drag.
    void SetZoomEdit(bool allowed) { m_zoomEdit = allowed; }
    bool IsZoomEdit() const { return m_zoomEdit; }
    /// Fits the zoom to the reverb's length if a change of \a parameter calls for it; -1 stands
    /// for the end of a drag.
    void AutoZoom(int parameter);

public slots:
    void setZoom(int zoom);
    /// Shows the type's defaults until the console reports values, so set it before binding.
    void setReverbType(CReverbGraph::revType type);
    void setAutoZoom(bool on) { m_autoZoom = on; }

signals:
    void zoomUpdated(int zoom);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ReverbKnob *knobAt(const QPoint &point) const;
    void invalidate();

    void updateData();
    void UpdateEnvelopePoints(int row);
    void UpdateFilterPoints();
    void UpdateReverbTimePoints();

    void drawEnvelopes(QPainter &painter) const;
    void drawKnobs(QPainter &painter) const;
    void DrawEditMarker(QPainter &painter) const;

    RevShape m_shape;
    /// They refer to the graph, so they must go before it does.
    std::vector<std::unique_ptr<ReverbKnob>> m_knobs;
    ReverbKnob *m_activeKnob = nullptr;
    long m_editTag = Reverb::kNoParameter;
    revType m_reverbType = Large_Hall;
    int m_zoom = Reverb::kWidestZoom;
    bool m_autoZoom = false;
    bool m_zoomEdit = true;

    /// Each begins and ends on the floor.
    std::array<QPolygon, Reverb::kRows> m_envelopes;
    QPolygon m_reverbTimeCurve;
    QPolygon m_filterCurve;
    bool m_dirty = true;
};
