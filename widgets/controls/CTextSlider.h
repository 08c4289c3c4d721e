#pragma once

#include "memapi/TMemProxy.h"
#include "widgets/Export.h"
#include "widgets/binding/CRangeWidget.h"

#include <optional>

namespace NS_Utilities {
class CNumEdit;
}

/// A number field bound to one parameter, changed by dragging up and down over it, by wheel and
/// keys, or by typing after a double click. GUI thread only, except for process().
class CORVEX2_WIDGETS_EXPORT CTextSlider : public CRangeWidget, public TMemProxy
{
    Q_OBJECT
    CORVEX2_MEM_PROXY
    Q_PROPERTY(bool tracking READ tracking WRITE setTracking)
    Q_PROPERTY(QString valueLabel READ valueLabel WRITE setValueLabel)
    Q_PROPERTY(int rangeDiv READ rangeDiv WRITE setRangeDiv)
    Q_PROPERTY(QString formatLabel READ formatLabel WRITE setFormatLabel)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(bool useTableId READ useTableId WRITE setUseTableId)
    Q_PROPERTY(bool editable READ editable WRITE setEditable)
    Q_PROPERTY(QString editFormat READ editFormat WRITE setEditFormat)
    Q_PROPERTY(bool clickStepping READ clickStepping WRITE setClickStepping)
    Q_PROPERTY(int matchValue READ matchValue WRITE setMatchValue)
    Q_PROPERTY(QString matchLabel READ matchLabel WRITE setMatchLabel)
    Q_PROPERTY(bool enableFocusRect READ enableFocusRect WRITE setEnableFocusRect)
    Q_PROPERTY(bool greyOnDisable READ greyOnDisable WRITE setGreyOnDisable)

public:
    using LookupFunc = bool (*)(QString &text, int value);

    explicit CTextSlider(QWidget *parent = nullptr, const char *name = nullptr,
                         Qt::WindowFlags flags = {});
    CTextSlider(int minValue, int maxValue, int pageStep, int value, QWidget *parent = nullptr,
                const char *name = nullptr);
    ~CTextSlider() override;

    bool tracking() const { return m_tracking; }
    QString valueLabel() const { return m_valueLabel; }
    int rangeDiv() const { return m_rangeDiv; }
    QString formatLabel() const { return m_formatLabel; }
    int tableId() const { return m_tableId; }
    bool useTableId() const { return m_useTableId; }
    bool editable() const { return m_editable; }
    QString editFormat() const { return m_editFormat; }
    bool clickStepping() const { return m_clickStepping; }
    int matchValue() const { return m_matchValue; }
    QString matchLabel() const { return m_matchLabel; }
    bool enableFocusRect() const { return m_enableFocusRect; }
    bool greyOnDisable() const { return m_greyOnDisable; }
    QString valueText() const { return m_valueText; }

    /// Makes a click on the upper half step up, and one on the lower half step down.
    void setClickStepping(bool on);
    /// Lets \a lookup make the text, in place of the format or the table.
    void setLookupFunc(LookupFunc lookup) { m_lookup = lookup; }
    /// Leaves \a text alone when the field is unbound and has no lookup function.
    void stringForValue(int value, QString &text) const;
    /// Reads the parameter and makes its text again.
    void forceUpdate();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    void repaintScreenPrimitive(QPainter &painter);
    void updateErasePixmap(QPixmap * = nullptr) { update(); }

    void connectMemAPI() override;

public slots:
    /// A bound field takes its value for a time in samples, and pages by tenths of a millisecond.
    void addPage() { pageBy(pageStep()); }
    void subtractPage() { pageBy(-pageStep()); }
    /// Sets the value from a number in the unit of its text.
    void acceptNum(double number);
    void setValueText(const QString &text) { m_valueText = text; }

    // These show when the text is next made.
    void setFormatLabel(const QString &format) { m_formatLabel = format; }
    void setValueLabel(const QString &label) { m_valueLabel = label; }
    /// The value is shown divided by \a divisor; below 1, by the sampling frequency.
    void setRangeDiv(int divisor) { m_rangeDiv = divisor; }
    void setTableId(int id) { m_tableId = id; }
    void setUseTableId(bool on) { m_useTableId = on; }
    /// The match label, unless empty, is shown in place of the match value.
    void setMatchLabel(const QString &label) { m_matchLabel = label; }
    void setMatchValue(int value) { m_matchValue = value; }

    /// Without tracking a drag takes effect only at the release.
    void setTracking(bool on) { m_tracking = on; }
    void setEditable(bool on) { m_editable = on; }
    void setEditFormat(const QString &format) { m_editFormat = format; }
    void setEnableFocusRect(bool on) { m_enableFocusRect = on; }
    void setGreyOnDisable(bool on) { m_greyOnDisable = on; }

signals:
    void valueChanged(int value);
    void dialPressed();
    void dialMoved(int value);
    void dialReleased();

protected:
    void valueChange() override;
    void rangeChange() override { update(); }

    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    struct Press
    {
        int value = 0;
        int y = 0;
        int lastY = 0;
        bool fine = false;
    };

    void refreshText();
    /// What a bound field's value is divided by for its text: a sample time is shown in seconds.
    int textDivisor() const;
    void pageBy(int step);
    double samplesPerMillisecond() const;
    int valueAt(const Press &press, int y) const;
    void showArrow(Qt::ArrowType arrow);

    QString m_valueText;
    QString m_formatLabel = QStringLiteral("%0.1f");
    QString m_valueLabel;
    QString m_matchLabel;
    QString m_editFormat;
    LookupFunc m_lookup = nullptr;
    int m_rangeDiv = 10;
    int m_tableId = 5;
    int m_matchValue = 0;
    bool m_useTableId = false;
    bool m_editable = false;
    bool m_tracking = true;
    bool m_clickStepping = false;
    bool m_enableFocusRect = false;
    bool m_greyOnDisable = false;

    std::optional<Press> m_press;
    Qt::ArrowType m_arrow = Qt::NoArrow;
    NS_Utilities::CNumEdit *m_numberEditor = nullptr;
};
