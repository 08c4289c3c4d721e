#pragma once

#include "widgets/Export.h"

#include <QFrame>
#include <QPixmap>
#include <QTimer>

/// An image panel that slides open and closed. It shows one image while closed and one while
/// open; on the way a third slides in from the top. GUI thread only.
class CORVEX2_WIDGETS_EXPORT CAnimMenu : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QPixmap closeImage READ closeImage WRITE setCloseImage)
    Q_PROPERTY(QPixmap moveImage READ moveImage WRITE setMoveImage)
    Q_PROPERTY(QPixmap openImage READ openImage WRITE setOpenImage)

public:
    enum AnimWindowStatus { Closed, Opening, Open, Closing };
    Q_ENUM(AnimWindowStatus)

    explicit CAnimMenu(QWidget *parent = nullptr, const char *name = nullptr);

    const QPixmap &closeImage() const { return m_closeImage; }
    const QPixmap &moveImage() const { return m_moveImage; }
    const QPixmap &openImage() const { return m_openImage; }

    bool getOpen() const { return m_status == Open; }
    bool getClosed() const { return m_status == Closed; }

public slots:
    /// The last image that is not null fixes the panel's size.
    void setCloseImage(const QPixmap &image);
    void setMoveImage(const QPixmap &image);
    void setOpenImage(const QPixmap &image);

    /// Slides to the other end. A panel that is moving keeps its direction.
    void startAnimation();
    /// Jumps to one end.
    void setOpen(bool open);

signals:
    void stateChanged(CAnimMenu::AnimWindowStatus status);
    /// True when the panel is fully open, false when it closes or starts closing.
    void showMenu(bool shown);

protected slots:
    void animProc();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setImage(QPixmap &member, const QPixmap &image);
    void setAnimStatus(AnimWindowStatus status);

    QPixmap m_closeImage;
    QPixmap m_moveImage;
    QPixmap m_openImage;
    QTimer m_timer;
    int m_position = 0; // How many rows of the move image show.
    AnimWindowStatus m_status = Closed;
};
