#pragma once

#include "widgets/Export.h"

#include <QLabel>
#include <QPixmap>

/// Shows one frame of an image strip, chosen by the program or, when tabbed, by where in the tab
/// area the user clicks. GUI thread only.
class CORVEX2_WIDGETS_EXPORT CPixmapSwitcher : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
    Q_PROPERTY(bool usesPalleteBitmap READ usesPalleteBitmap WRITE setUsesPalleteBitmap)
    Q_PROPERTY(bool tabbed READ tabbed WRITE setTabbed)
    Q_PROPERTY(QRect tabArea READ tabArea WRITE setTabArea)

public:
    explicit CPixmapSwitcher(QWidget *parent = nullptr, const char *name = nullptr);

    QPixmap combinedImage() const { return m_strip; }
    int nSubImages() const { return m_rows; }
    int nImageCategories() const { return m_categories; }
    /// Whether the frame is a background, with the label's border and contents drawn over it.
    bool usesPalleteBitmap() const { return m_asBackground; }
    bool tabbed() const { return m_tabbed; }
    QRect tabArea() const { return m_tabArea; }
    int getCurrentImageID() const { return m_current; }

public slots:
    void setCombinedImage(const QPixmap &strip);
    void setnSubImages(int count);
    void setnImageCategories(int count);
    void setUsesPalleteBitmap(bool on);
    void setTabArea(const QRect &area) { m_tabArea = area; }
    void setTabbed(bool on) { m_tabbed = on; }
    /// Always answers -1. A negative index shows no frame.
    int setCurrentImage(int index);
    void toggleImage();
    void toggleVisible();
    /// Fixes the widget's size to one frame.
    void updateDimensions();

signals:
    void indexChanged(int index);

protected:
    void adjustParams() { updateDimensions(); }

    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_strip;
    int m_current = 0;
    int m_rows = 1;
    int m_categories = 1;
    bool m_asBackground = false;
    bool m_tabbed = false;
    QRect m_tabArea;
};
