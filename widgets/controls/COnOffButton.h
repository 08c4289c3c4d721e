#pragma once

#include "memapi/TMemProxy.h"
#include "widgets/Export.h"

#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include <memory>

class CSimpleNotifier;
struct COnOffButton_PD;

/// A button drawn from an image strip, which switches one parameter between 0 and its on value.
/// It is checkable unless told otherwise.
///
/// The strip's rows are on, off, pressed and disabled; its columns are categories. It is cut, and
/// the button's size fixed, when the button is polished and by `reloadImage`. GUI thread only,
/// except for `process`.
class CORVEX2_WIDGETS_EXPORT COnOffButton : public QPushButton, public TMemProxy
{
    Q_OBJECT
    CORVEX2_MEM_PROXY
    Q_PROPERTY(bool invertedLogic READ invertedLogic WRITE setInvertedLogic)
    Q_PROPERTY(int boolClipValue READ boolClipValue WRITE setBoolClipValue)
    Q_PROPERTY(bool hasOffState READ hasOffState WRITE setHasOffState)
    Q_PROPERTY(bool disabledUI READ disabledUI WRITE setDisabledUI)
    Q_PROPERTY(bool disableAutoHide READ disableAutoHide WRITE setDisableAutoHide)
    Q_PROPERTY(bool hasDisableImage READ hasDisableImage WRITE setHasDisableImage)
    Q_PROPERTY(bool useTrackingImage READ useTrackingImage WRITE setUseTrackingImage)
    Q_PROPERTY(TOnOffStateTrigger offStateTrigger READ offStateTrigger WRITE setOffStateTrigger)
    Q_PROPERTY(TOnOffStateTrigger onStateTrigger READ onStateTrigger WRITE setOnStateTrigger)
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor)
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)
    Q_PROPERTY(bool imagesSwapped READ imagesSwapped WRITE setimagesSwapped)

public:
    /// When a click changes the state.
    enum TOnOffStateTrigger { buttonRelease, buttonPush };
    Q_ENUM(TOnOffStateTrigger)

    /// Asked before a press toggles the button; true lets it.
    struct COnOffConfirm
    {
        virtual bool confirm(COnOffButton *button) = 0;
        virtual ~COnOffConfirm() = default;
    };

    explicit COnOffButton(QWidget *parent = nullptr, const char *name = nullptr);
    ~COnOffButton() override;

    bool invertedLogic() const;
    /// 0 for an on/off parameter. Otherwise the button stands for this number less one, and is
    /// not switched off by a click unless it has an off state.
    int boolClipValue() const;
    bool hasOffState() const;
    bool disableAutoHide() const override;
    bool hasDisableImage() const;
    bool useTrackingImage() const;
    virtual TOnOffStateTrigger onStateTrigger() const;
    virtual TOnOffStateTrigger offStateTrigger() const;
    /// Null once a strip of one category has been cut.
    QPixmap combinedImage() const;
    int nSubImages() const;
    int nImageCategories() const;
    QColor focusColor() const { return {}; }
    /// A picture on which each frame is centred.
    QPixmap pixmap() const { return m_backdrop; }
    void setPixmap(const QPixmap &backdrop) { m_backdrop = backdrop; }
    /// Whether the first row is the off frame.
    bool imagesSwapped() const;

    /// The button takes ownership.
    void setOnOffConfirm(COnOffConfirm *confirm);
    /// Shows or leaves the pressed frame; returns the earlier state.
    bool setClicked(bool pressed);

    /// The frame for the present state.
    virtual const QPixmap &staticPixmap() const;
    virtual bool blinkingMode() const { return false; }
    virtual void repaintScreenPrimitive(QPainter &painter);
    void updateErasePixmap(QPixmap * = nullptr) { update(); }

    void connectMemAPI() override;

public slots:
    /// Writes the value for `state`, a `Qt::CheckState`.
    virtual void handleStateChanged(int state);
    void setInvertedLogic(bool on);
    void setBoolClipValue(int value);
    void setHasOffState(bool on);
    void setDisabledUI(bool disabled) override;
    void updateErasePixmapSlot() { update(); }
    void setDisableAutoHide(bool on);
    void setOnStateTrigger(COnOffButton::TOnOffStateTrigger trigger);
    void setOffStateTrigger(COnOffButton::TOnOffStateTrigger trigger);
    void setCombinedImage(const QPixmap &strip);
    void setnSubImages(int count);
    void setnImageCategories(int count);
    virtual void setFocusColor(const QColor &) {}
    void setHasDisableImage(bool on);
    void setUseTrackingImage(bool on);
    void setimagesSwapped(bool on);
    void reloadImage();
    /// Shows whether `value` is the button's on value. A change of state is written.
    void setNonBoolValue(int value);
    /// A notifier that stands in for the button's own parameter.
    void setSelectionObject(CSimpleNotifier *notifier);
    void setCurrentImage(int category);

signals:
    /// With `Qt::Checked` or `Qt::Unchecked`.
    void stateChanged(int state);
    /// For subclasses and for connections between signals; the button itself never emits it.
    void valueChanged(int value);

protected slots:
    void clickDelayDone();

protected:
    /// For subclasses that write to memory themselves.
    void disconnectAutomaticObserver();
    void handleProcessChange(int operation, bool on, bool forceRepaint);

    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;

private:
    int onValue() const;
    int currentValue() const;
    bool refusesClick() const;
    bool togglesOnPress() const;
    bool confirmed();
    const QPixmap &stateFrame(bool on) const;
    void shareData();

    std::shared_ptr<COnOffButton_PD> m_data;
    QPointer<CSimpleNotifier> m_selectionObject;
    QPixmap m_backdrop;
    int m_category = 0;
    bool m_pressed = false;
};
