#pragma once

#include "widgets/Export.h"

#include <QWidget>

/// A widget that holds an integer within a range, with a line step and a page step. Unlike
/// QAbstractSlider it brings no signals and no handling of keys, wheel or mouse: it only tells its
/// subclass of changes. GUI thread only.
class CORVEX2_WIDGETS_EXPORT CRangeWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int lineStep READ lineStep WRITE setLineStep)
    Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
    Q_PROPERTY(int value READ value WRITE setValue)

public:
    int minValue() const { return m_minimum; }
    int maxValue() const { return m_maximum; }
    int lineStep() const { return m_lineStep; }
    int pageStep() const { return m_pageStep; }
    int value() const { return m_value; }

    /// A limit that passes the other one takes it along.
    void setMinValue(int minimum);
    void setMaxValue(int maximum);
    void setRange(int minimum, int maximum);
    void setLineStep(int step) { m_lineStep = qAbs(step); }
    void setPageStep(int step) { m_pageStep = qAbs(step); }

public slots:
    void setValue(int value);
    void addLine() { stepBy(m_lineStep); }
    void subtractLine() { stepBy(-m_lineStep); }

protected:
    static constexpr int kDefaultMaximum = 99;
    static constexpr int kDefaultPageStep = 10;

    CRangeWidget(int minimum, int maximum, int pageStep, int value, QWidget *parent,
                 Qt::WindowFlags flags = {});

    int bound(qint64 value) const;
    void stepBy(qint64 step) { setValue(bound(m_value + step)); }

    /// Also follows rangeChange() when the new range has moved the value.
    virtual void valueChange() = 0;
    virtual void rangeChange() = 0;

private:
    int m_minimum;
    int m_maximum;
    int m_lineStep = 1;
    int m_pageStep;
    int m_value;
};
