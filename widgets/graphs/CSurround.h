#pragma once

#include "widgets/graphs/CGraph.h"

#include <QBasicTimer>
#include <QPixmap>

#include <deque>

/// A surround pan pad: a puck that is dragged over a picture, and leaves a trail of ghosts. Its
/// position runs from -63 (left, front) to 63 (right, rear). The pad takes its size from the
/// pictures when it is polished. GUI thread only, except for process().
class CORVEX2_WIDGETS_EXPORT CSurround : public CGraph
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_imageBgnd READ pixmapBgnd WRITE setPixmapBgnd)
    Q_PROPERTY(QPixmap m_imageMain READ pixmapMain WRITE setPixmapMain)
    Q_PROPERTY(QPixmap m_imageGhst READ pixmapGhst WRITE setPixmapGhst)
    Q_PROPERTY(int m_maxGhosts READ ghosts WRITE setGhosts)
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(surrKind surroundKind READ surroundKind WRITE setSurroundKind)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)

public:
    enum surrKind {
        InChSurr, ///< Parameters 6 and 7 of the bound element, centred on 0, with the front above.
        FxSurr,   ///< The bound parameter and the next, centred on 63.
    };
    Q_ENUM(surrKind)

    explicit CSurround(QWidget *parent = nullptr, const char *name = nullptr);
    ~CSurround() override;

    QPixmap pixmapBgnd() const { return m_background; }
    QPixmap pixmapMain() const { return m_puck; }
    QPixmap pixmapGhst() const { return m_ghost; }
    int ghosts() const { return m_maxGhosts; }
    int interval() const { return m_interval; }
    surrKind surroundKind() const { return m_kind; }
    int nSubImages() const { return m_subImages; }

    QPoint position() const { return m_position; }
    bool userInteractionActive() const { return m_dragging; }

    QSize sizeHint() const override;
    void connectMemAPI() override;

public slots:
    /// One cell above the other: enabled, then disabled.
    void setPixmapBgnd(const QPixmap &strip);
    /// The puck is ORed onto the background, so it should stand on black.
    void setPixmapMain(const QPixmap &puck);
    /// Only kept: the ghosts look like the puck.
    void setPixmapGhst(const QPixmap &ghost);
    void setnSubImages(int count);
    /// From 1 to 31. A new length starts afresh from the centre, so set it before binding.
    void setGhosts(int count);
    /// The time in which one ghost fades, from 1 to 255 ms.
    void setInterval(int milliseconds);
    void setSurroundKind(CSurround::surrKind kind) { m_kind = kind; }

    void setXY(int x, int y);
    void triggerEmitValueChanged() { emitValueChanged(true); }

signals:
    void positionChange(const QPoint &position);
    /// Such as "L12 F40", or "C C" for the centre. Empty while the pad is disabled.
    void textualPositionChange(const QString &text);

protected:
    std::vector<TSingleBaseAddress> observedAddresses() const override;
    void perform(const quint8 *rawData, int operation) override;

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    static void emitSignals_bridge(QObject *object);

    TSingleBaseAddress xAddress() const;
    TSingleBaseAddress yAddress() const;
    void readPosition();
    void writePosition();
    void emitValueChanged(bool addGhost);
    void emitWithoutWriting();
    void extendTrail();

    QSize backgroundGrid() const { return {1, qMax(m_subImages, 1)}; }
    void layOut();
    QPoint calcOrigin(const QPoint &position) const;
    QPoint scrnPos2LogicalPos(const QPoint &point) const;

    QPixmap m_background;
    QPixmap m_puck;
    QPixmap m_ghost;
    int m_subImages = 1;
    int m_maxGhosts = 0;
    int m_interval = 50;
    surrKind m_kind = InChSurr;

    QSize m_puckSize{1, 1};
    QSize m_travel{1, 1}; ///< How far the puck can move, in pixels. Never empty.

    QPoint m_position;
    std::deque<QPoint> m_trail; ///< The oldest first.
    QBasicTimer m_fadeTimer;
    int m_changesToNextGhost = 0;
    bool m_dragging = false;
};
