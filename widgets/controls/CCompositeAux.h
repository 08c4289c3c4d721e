#pragma once

#include "memapi/TMemProxy.h"
#include "widgets/Export.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>

class CAuxChild;
Q_MOC_INCLUDE("widgets/controls/CAuxChild.h")

/// The sends of one channel as thin bars, in layers of four. Dragging a bar sets the level, and a
/// click in the margin to its left switches the send. Each send is a child object that is bound
/// on its own. GUI thread only.
///
/// Set the number of sends, the first number and the addressing mode before the named address.
class CORVEX2_WIDGETS_EXPORT CCompositeAux : public QWidget, public TMemProxy
{
    Q_OBJECT
    Q_PROPERTY(QPixmap thumbImage READ thumbImage WRITE setThumbImage)
    Q_PROPERTY(QPixmap offPreFader READ offPreFader WRITE setOffPreFader)
    Q_PROPERTY(QPixmap onPreFader READ onPreFader WRITE setOnPreFader)
    Q_PROPERTY(QPixmap offPostFader READ offPostFader WRITE setOffPostFader)
    Q_PROPERTY(QPixmap thumbNailPostImage READ thumbNailPostImage WRITE setThumbNailPostImage)
    Q_PROPERTY(QPixmap thumbNailPreImage READ thumbNailPreImage WRITE setThumbNailPreImage)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(int numChildren READ numChildren WRITE setNumChildren)
    Q_PROPERTY(QString headerList READ headerList WRITE setHeaderList)
    Q_PROPERTY(int separation READ separation WRITE setSeparation)
    Q_PROPERTY(int margin READ margin WRITE setMargin)
    Q_PROPERTY(int childIndexStart READ childIndexStart WRITE setChildIndexStart)
    Q_PROPERTY(QString layerList READ layerList WRITE setLayerList)
    Q_PROPERTY(int headerHeight READ headerHeight WRITE setHeaderHeight)
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)
    Q_PROPERTY(EAddressingMode addrMode READ addrMode WRITE setAddrMode)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

public:
    /// With `eInputs` a send's switches are the two indexes before its level; otherwise they are
    /// the two elements before it. `eMatrix` numbers the sends as channel digits, from 00.
    enum EAddressingMode { eMix, eInputs, eMatrix };
    Q_ENUM(EAddressingMode)

    /// The bits of a send's state.
    static constexpr int kPreState = 1;
    static constexpr int kOnState = 2;

    explicit CCompositeAux(QWidget *parent = nullptr, const char *name = nullptr);
    ~CCompositeAux() override;

    QPixmap thumbImage(int state = kOnState) const;
    QPixmap offPostFader() const { return thumbImage(0); }
    QPixmap offPreFader() const { return thumbImage(kPreState); }
    QPixmap onPreFader() const { return thumbImage(kOnState | kPreState); }
    /// The cap at the tip of a bar.
    QPixmap thumbNailImage(int state) const;
    QPixmap thumbNailPostImage() const { return m_postCap; }
    QPixmap thumbNailPreImage() const { return m_preCap; }
    /// The background: the header band, then a band for each layer.
    QPixmap pixmap() const { return m_background; }
    int tableId() const { return m_tableId; }
    int numChildren() const { return m_sendCount; }
    int separation() const { return m_separation; }
    int margin() const { return m_margin; }
    int childIndexStart() const { return m_firstNumber; }
    int headerHeight() const { return m_headerHeight; }
    EAddressingMode addrMode() const { return m_mode; }
    /// These two are always empty: only the heights are kept.
    QString headerList() const { return {}; }
    QString layerList() const { return {}; }

    void repaintScreenPrimitive(QPainter &painter);
    /// Shows `picture` in place of the sends until their next change; null shows them again.
    void updateErasePixmap(QPixmap *picture = nullptr);

    /// The send whose bar is under the mouse, or null.
    TMemProxy *realMemoryProxy(QMouseEvent *event) override;
    void connectMemAPI() override {}

public slots:
    void process(const quint8 *, int, quint32) override {}
    /// Names each send, with its number for the place marker in `pattern`.
    void setNamedAddress(const QString &pattern) override;
    void applyConnection(int channel = 0) override;
    void setUndoEnable(bool enable) override { TMemProxy::setUndoEnable(enable); }
    void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
    void setThumbImage(const QPixmap &image) { setImage(m_bars[kOnState], image); }
    void setOffPreFader(const QPixmap &image) { setImage(m_bars[kPreState], image); }
    void setOnPreFader(const QPixmap &image) { setImage(m_bars[kOnState | kPreState], image); }
    void setOffPostFader(const QPixmap &image) { setImage(m_bars[0], image); }
    void setThumbNailPostImage(const QPixmap &image) { setImage(m_postCap, image); }
    void setThumbNailPreImage(const QPixmap &image) { setImage(m_preCap, image); }
    void setTableId(int table) { m_tableId = table; }
    /// Replaces all sends by unnamed ones.
    void setNumChildren(int count);
    /// Appends the heights, separated by ";", of the room above each layer's first bar.
    void setHeaderList(const QString &heights);
    void setSeparation(int pixels);
    void setMargin(int pixels);
    void setChildIndexStart(int number);
    /// Appends the heights of the layers' bands.
    void setLayerList(const QString &heights);
    bool hasLayering() const { return m_layerHeights.size() > 1; }
    void setHeaderHeight(int pixels);
    void setPixmap(const QPixmap &background);
    void setAddrMode(CCompositeAux::EAddressingMode mode) { m_mode = mode; }
    void forceAnUpdate();
    void ylayout();
    /// A set bit shows its layer.
    void setLayerCollapsed(quint8 mask);
    void setLayerMoved(int y);
    /// `first` counts from 0.
    void setFixed(bool fixed, int first, int count = 1);
    void valueChange(int value, CAuxChild *send);

signals:
    /// These two enclose a press on a bar, whose level comes as text between them.
    void alternativeDisplayBegin();
    void alternativeDisplayEnd();
    void textualValueChange(const QString &text);
    void layerChanged(quint8 mask);
    void layerMoved(int y);

protected:
    /// Leaves the composite's own address unready, since only the sends observe.
    virtual void parseSymbolicAddress();
    void requestUpdate();
    void requestLayout();
    int available() const { return width(); }

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setImage(QPixmap &stored, const QPixmap &image);
    bool isLayerShown(qsizetype layer) const;
    QRect withMargin(const CAuxChild &send) const;
    CAuxChild *draggedSend() const;

    QList<CAuxChild *> m_sends;
    QPointer<CAuxChild> m_pressed;
    std::array<QPixmap, 4> m_bars;
    QPixmap m_postCap;
    QPixmap m_preCap;
    QPixmap m_background;
    QPixmap m_cover;
    QList<int> m_layerHeaders;
    QList<int> m_layerHeights;
    QTimer m_layoutTimer;
    QTimer m_updateTimer;
    EAddressingMode m_mode = eMix;
    int m_tableId = 5;
    int m_margin = 10;
    int m_separation = 8;
    qint8 m_sendCount = 0;
    qint8 m_firstNumber = 1;
    quint8 m_headerHeight = 0;
    quint8 m_layerMask = 0xFF;
    bool m_pressedInMargin = false;
};
