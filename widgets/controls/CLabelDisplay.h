#pragma once

#include "widgets/Export.h"

#include <QLabel>
#include <QPixmap>

#include <array>
#include <memory>

namespace NS_Utilities {
class CNumEdit;
}

/// Shows a value or a name on its background colour or on an image, in fields as low as the
/// font's capitals. It can lend itself to an alternative text for a while, and lets a number be
/// typed when it is editable. It is bound to no parameter. GUI thread only.
class CORVEX2_WIDGETS_EXPORT CLabelDisplay : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setcombinedImage)
    Q_PROPERTY(bool inverseColorOnFocus READ inverseColorOnFocus WRITE setInverseColorOnFocus)
    Q_PROPERTY(bool editable READ editable WRITE setEditable)
    Q_PROPERTY(QString editFormat READ editFormat WRITE setEditFormat)
    Q_PROPERTY(bool greyOnDisable READ isGreyOnDisable WRITE setGreyOnDisable)
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    /// May change the text and the format before number entry starts.
    struct CEditTextPreprocessor
    {
        virtual ~CEditTextPreprocessor() = default;
        virtual void preprocess(QString &text, QString &format) = 0;
    };

    explicit CLabelDisplay(QWidget *parent = nullptr, const char *name = nullptr);

    QColor focusColor() const { return {}; }
    int nSubImages() const { return m_rows; }
    QPixmap combinedImage() const { return m_strip; }
    bool inverseColorOnFocus() const { return m_inverseColorOnFocus; }
    bool editable() const { return m_editable; }
    QString editFormat() const { return m_editFormat; }
    bool isGreyOnDisable() const { return m_greyOnDisable; }

    /// The label takes ownership.
    void setEditTextPreprocessor(CEditTextPreprocessor *preprocessor);

    void repaintScreenPrimitive(QPainter &painter);
    void updateErasePixmap(QPixmap * = nullptr) { update(); }

public slots:
    void setEditable(bool on) { m_editable = on; }
    void setEditFormat(const QString &format) { m_editFormat = format; }
    void setnSubImages(int count) { m_rows = count; }

    /// From now on texts are alternative ones. The normal text returns 700 ms after the last
    /// matching `altDisplayEnd`. Both do nothing on other threads.
    void altDisplayBegin();
    void altDisplayEnd();
    void handle_altDisplayEnd();

    virtual void setText(const QString &text);
    /// Drops the last two characters.
    virtual void setTextNoUnit(const QString &text);
    /// Only lets the Tab key reach the label; the colour is not kept.
    void setFocusColor(const QColor &color);
    void setcombinedImage(const QPixmap &strip) { m_strip = strip; }
    void setInverseColorOnFocus(bool on) { m_inverseColorOnFocus = on; }
    void setGreyOnDisable(bool on) { m_greyOnDisable = on; }
    void acceptNum(double number);

signals:
    void valueChanged(double number);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString &textOfMode() { return m_texts[m_altDisplays > 0 ? 1 : 0]; }

    int m_altDisplays = 0;
    std::array<QString, 2> m_texts;
    QPixmap m_strip;
    int m_rows = 1;
    bool m_inverseColorOnFocus = false;
    bool m_editable = false;
    bool m_greyOnDisable = false;
    QString m_editFormat;
    NS_Utilities::CNumEdit *m_numberEditor = nullptr;
    std::unique_ptr<CEditTextPreprocessor> m_preprocessor;
};
