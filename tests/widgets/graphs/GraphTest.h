/*
 * Fixture for graph widget tests: it binds a graph to a test model, drives it with mouse events,
 * and reads back either its pixels or its parameter records. The records travel through in-memory
 * streams, so a test can cut or join the bytes between copied and paste.
 */
#pragma once

#include "memapi/TParamInfo.h"
#include "tests/support/Printers.h"
#include "tests/support/model/TestModel.h"
#include "widgets/graphs/CGraph.h"

#include <QDataStream>
#include <QTest>

#include <gtest/gtest.h>

class GraphTest : public testing::Test
{
protected:
    static QPixmap plain(QSize size, const QColor &colour)
    {
        QPixmap picture(size);
        picture.fill(colour);
        return picture;
    }

    static QColor pixel(QWidget &graph, int x, int y)
    {
        return graph.grab().toImage().pixelColor(x, y);
    }

    static QByteArray copied(TMemProxy &graph)
    {
        QByteArray records;
        QDataStream stream(&records, QIODevice::WriteOnly);
        graph.copyParameters(stream);
        return records;
    }

    static void paste(TMemProxy &graph, const QByteArray &records)
    {
        QDataStream stream(records);
        graph.pasteParameters(stream);
    }

    /* The modifiers go with the press and the release; the move between them is sent without any. */
    static void drag(QWidget &graph, QPoint from, QPoint to, Qt::KeyboardModifiers keys = {})
    {
        QTest::mousePress(&graph, Qt::LeftButton, keys, from);
        QTest::mouseMove(&graph, to);
        QTest::mouseRelease(&graph, Qt::LeftButton, keys, to);
    }

    /* The size and the name are in place before the model binds the graph. */
    void bind(CGraph &graph, const QString &name, QSize size)
    {
        graph.resize(size);
        graph.setNamedAddress(name);
        model.bind(&graph);
    }

    /* The size of one copied parameter record, for tests that count or cut records. */
    static constexpr int kRecordBytes = 10;

    TestModel model;
};
