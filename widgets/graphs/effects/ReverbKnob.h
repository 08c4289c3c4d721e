#pragma once

#include "memapi/TMemProxy.h"
#include "widgets/Export.h"
#include "widgets/graphs/effects/ReverbLayout.h"

#include <QObject>
#include <QPixmap>

#include <optional>

class CReverbGraph;
class QPainter;

/// A picture on the reverb graph that stands where one parameter shows, tells its value, and is
/// dragged along a track to change it. It is no widget: the graph, its parent, draws it and hands
/// it the mouse. Values are the graph's, not the console's. GUI thread, except for process().
class CORVEX2_WIDGETS_EXPORT ReverbKnob : public QObject, public TMemProxy
{
    Q_OBJECT
    CORVEX2_MEM_PROXY

public:
    ReverbKnob(const Reverb::KnobLayout &layout, CReverbGraph &graph);
    ~ReverbKnob() override;

    void connectMemAPI() override;

    Reverb::Parameter parameter() const { return m_layout.parameter; }
    /// Shows \a value on the graph, and writes nothing.
    void setCurrent(int value);
    /// False when the graph's zoom leaves the knob no value to go to.
    bool isEnabled() const;
    QString text() const;
    /// In the graph.
    QRect rect() const;

    /// At the painter's origin.
    void draw(QPainter &painter) const;
    void press(const QPoint &mouse);
    void move(const QPoint &mouse);
    void release();

public slots:
    /// Writes to the console. The knob moves when the console reports the change.
    void setValue(float value);

private:
    struct Drag
    {
        QPoint press;
        QPoint start;
        /// The zoom to go back to.
        std::optional<int> zoom;
    };

    Reverb::Range range() const { return Reverb::kRanges[parameter()]; }
    int toGraph(int raw) const;
    int toConsole(double value) const;
    double span() const;
    QPoint position() const;
    QPoint positionOfTime(double ms) const;
    QPoint positionOfFrequency(double hz) const;
    double valueAt(const QPoint &corner, const QPoint &mouse) const;

    Reverb::KnobLayout m_layout;
    CReverbGraph &m_graph;
    QPixmap m_image;
    int m_current = 0;
    int m_rawMin = 0;
    int m_rawMax = 0;
    std::optional<Drag> m_drag;
};
