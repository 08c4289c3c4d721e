#pragma once

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <utility>

/// What the floors are made of: a widget that paints a pixmap and does nothing else.
class PixmapWidget : public QWidget
{
public:
    explicit PixmapWidget(QPixmap picture, QWidget *parent = nullptr)
        : QWidget(parent), m_picture(std::move(picture))
    {}

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawPixmap(0, 0, m_picture); }

private:
    const QPixmap m_picture;
};

inline QPixmap plainPixmap(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::darkGray);
    return picture;
}
