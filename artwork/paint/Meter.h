#pragma once

#include "artwork/theme/Theme.h"
#include "widgets/meters/MeterScales.h"

#include <QBrush>
#include <QImage>
#include <QList>
#include <QString>

class QPainter;

namespace Art {

/// The two pictures of a bar meter, as high as its scale: green, amber from -18 dB and a red over
/// segment for a level; orange for a gain reduction; all red for the sigma scale.
QImage litBar(const MeterScale &scale, int width = 11);
QImage unlitBar(const MeterScale &scale, int width = 11);

/// The last row that a level lights, in meters that have the top and height of `column`.
int markRow(const QRect &column, const MeterScale &scale, double dB);

/// Numbers and ticks in `column`, which has the top and height of the meters beside it. Each tick
/// is on the last row that its level lights. `ticks` names the sides on which the meters stand.
/// The outer numbers reach 3 pixels beyond the column; numbers that would touch fail the build.
void barScale(QPainter &painter, const QRect &column, const MeterScale &scale,
              const QList<double> &decibels, Qt::Edges ticks = Qt::RightEdge);

/// A row or column of segments, one for each colour, of which the first `lit` are on. They start
/// at the edge `from`.
void ladder(QPainter &painter, const QRect &rect, const QList<QColor> &segments, int lit,
            Qt::Edge from = Qt::LeftEdge);

/// `count` segment colours: green, then `amber` amber ones and `red` red ones.
QList<QColor> levelColours(int count, int amber, int red);

/// A moving-coil instrument. Positions run from 0 at the left stop to 1 at the right.
struct NeedleMeter
{
    struct Mark
    {
        double position;
        QString text; ///< None for a minor tick.
    };

    QList<Mark> marks;
    QString caption;
    double redFrom = 1;
    QColor face = Theme::kDesk;
    QColor needle = Theme::kLevelHigh;
    QBrush ground = Theme::kSection;
    bool restsRight = false; ///< The first frame is at the right stop, as for a gain reduction.
};

void needleMeter(QPainter &painter, const QRect &rect, double position, const NeedleMeter &meter);

/// `frames` frames of `size`, with the needle at equal steps from stop to stop.
QImage needleMeterStrip(QSize size, int frames, const NeedleMeter &meter);

} // namespace Art
