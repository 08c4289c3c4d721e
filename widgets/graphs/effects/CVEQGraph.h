#pragma once

#include "memapi/TMemProxy.h"
#include "widgets/Export.h"
#include "widgets/graphs/ParameterList.h"
#include "widgets/graphs/effects/CVEQModel.h"
#include "widgets/graphs/effects/VEQParam.h"

#include <QLabel>

#include <memory>
#include <optional>
#include <vector>

/// The six-band equaliser of an effect unit as a plot, with a point for each band that drags its
/// frequency and gain. The named address is any parameter of the unit, and the label's pixmap is
/// the background. GUI thread, except for process().
class CORVEX2_WIDGETS_EXPORT CVEQGraph : public QLabel, public TMemProxy
{
    Q_OBJECT
    CORVEX2_MEM_PROXY
    Q_PROPERTY(QString pointerImgFilename READ pointerImgFilename WRITE setPointerImgFilename)

public:
    explicit CVEQGraph(QWidget *parent = nullptr, const char *name = nullptr);
    ~CVEQGraph() override;

    void connectMemAPI() override;
    void disconnectMemAPI() override;

    const CVEQModel &model() const { return m_model; }
    QString pointerImgFilename() const { return m_pointerImgFilename; }
    double topLevel() const { return m_topLevel; }
    double bottomLevel() const { return m_bottomLevel; }
    double highFrequency() const { return m_highFrequency; }

    /// Shows the built-in defaults, and writes nothing.
    void setDefault();
    void ZoomIn();
    void ZoomOut();
    void ChangeHighFreq();
    /// Takes the raw ranges of the unit's parameters.
    void InitialiseEffect(IMemAPI &api);

    /// Holds a model code and a real value for valueChanged().
    void SetVolatileData(long tag, float value);
    void GetVolatileData(long &tag, float &value) const;
    /// Writes the held value to its parameter, within the parameter's range.
    void valueChanged();

    // Between values and the pixels of an axis that is n long.
    static short FreqToBin(double f, double low, double high, int n);
    static double BinToFreq(int bin, double low, double high, int n);
    static short LevToBin(double level, double top, double bottom, int n);
    static double BinToLev(int bin, double top, double bottom, int n);

    // A band's model codes, or -1.
    static long GetFreqTag(short band) { return VEQ::codesOf(band).frequency; }
    static long GetLevTag(short band) { return VEQ::codesOf(band).gain; }
    static long GetQTag(short band) { return VEQ::codesOf(band).q; }

public slots:
    void setPointerImgFilename(const QString &name);
    /// Sets every gain to 0 dB, and switches off an edge band that is a pass filter.
    void doFlat();
    void doDefault();
    void handle_sampleFreqChange(int);
    void doZoomIn();
    void doZoomOut();
    /// Takes the low band's filter kind: only a shelf has a gain to show and to drag.
    void setG1Status(int kind);
    /// The same for the high band.
    void setG6Status(int kind);

signals:
    // Forms may connect to these two, but the graph never emits them.
    void setEq1SelDisabled(bool disabled);
    void setEq6SelDisabled(bool disabled);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    void ShiftUp();
    void ShiftDown();

private:
    struct Drag
    {
        short band;
        QPoint press;
        /// Where the band's point was at the press, within the plot.
        QPoint start;
    };

    TSingleBaseAddress addressAt(int position) const;
    TSingleBaseAddress addressOf(int code) const { return addressAt(VEQ::positionOf(code)); }
    void followSampleRate();
    void readEffect();
    void scaleLevels(double factor);
    void shiftLevels(double share);

    bool hasGain(int band) const;
    QPoint pointOf(int band, const QSize &axes) const;
    std::optional<Drag> SearchPoint(const QPoint &press) const;

    void drawVerticalScale(QPainter &painter) const;
    void drawHorizontalScale(QPainter &painter) const;
    void drawGraph(QPainter &painter) const;

    CVEQModel m_model;
    /// By position.
    std::vector<std::unique_ptr<VEQParam>> m_parameters;
    ObservedParameters m_observed{*this};
    QMetaObject::Connection m_sampleRateConnection;

    QString m_pointerImgFilename;
    QPixmap m_pointerImage;
    double m_highFrequency = 0;
    double m_topLevel = 18;
    double m_bottomLevel = -18;
    bool m_g1Status = true;
    bool m_g6Status = true;

    long m_volatileTag = VEQ::kNoCode;
    float m_volatileValue = 0;
    std::optional<Drag> m_drag;
};
