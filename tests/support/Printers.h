/*
 * Defines one PrintTo() overload for each listed Qt type, which turns the value into text through
 * QDebug.
 */
#pragma once

// Lets GoogleTest show Qt's value types in a failure message.

#include <QByteArray>
#include <QColor>
#include <QDebug>
#include <QRect>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <ostream>

// The functions are global, like the Qt types, so that GoogleTest finds them by argument-dependent
// lookup. They are inline because several sources include this header.
#define CORVEX2_PRINT_WITH_QDEBUG(Type)                                                            \
    inline void PrintTo(const Type &value, std::ostream *out)                                      \
    {                                                                                              \
        *out << QDebug::toString(value).toStdString();                                             \
    }

// Strings come out quoted and escaped, which makes blanks and control characters visible.
CORVEX2_PRINT_WITH_QDEBUG(QByteArray)
CORVEX2_PRINT_WITH_QDEBUG(QColor)
CORVEX2_PRINT_WITH_QDEBUG(QPoint)
CORVEX2_PRINT_WITH_QDEBUG(QRect)
CORVEX2_PRINT_WITH_QDEBUG(QSize)
CORVEX2_PRINT_WITH_QDEBUG(QString)
CORVEX2_PRINT_WITH_QDEBUG(QUuid)
CORVEX2_PRINT_WITH_QDEBUG(QVariant)

#undef CORVEX2_PRINT_WITH_QDEBUG
