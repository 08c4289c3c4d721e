#pragma once

#include <QPixmap>
#include <QWidget>

/// The floor for opening an editor window: 400 plain widgets that each paint a pixmap.
class BareWindow : public QWidget
{
public:
    BareWindow();

    /// The median time that it takes to make, show and paint one in a workspace.
    static double openingMs();

private:
    QPixmap m_picture;
};
