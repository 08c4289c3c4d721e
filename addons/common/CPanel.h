#pragma once

#include <QPixmap>
#include <QWidget>

/// A surface that controls stand on: it shows a picture, a colour, or whatever lies behind it.
/// GUI thread only.
class CPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CPanel(QWidget *parent = nullptr, const QString &name = {});
    CPanel(QWidget *parent, const QString &name, const QRect &geometry,
           const QString &picture = {});

    /// Shows the picture of that name at the top left. Its last pixel colours what it leaves free.
    void setPicture(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    QColor m_edgeColor;
};
