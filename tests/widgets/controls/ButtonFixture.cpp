/*
 * Drains the model's write log, carries a proxy's parameters through a byte array, and tells from
 * grabbed pixels which strip cell a widget paints. The picture helpers all rest on cellColour(),
 * which strip() paints with and shownRow() inverts.
 */
#include "tests/widgets/controls/ButtonFixture.h"

#include "memapi/TMemProxy.h"

#include <QDataStream>
#include <QPainter>

ButtonFixture::ButtonFixture()
{
    window.setGeometry(100, 100, 200, 100);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

QList<int> ButtonFixture::takeWrites()
{
    QList<int> values;
    for (const TParamInfo &write : model.writes())
        values.append(write.value);
    // Without this the next call would return these values again.
    model.clearWrites();
    return values;
}

QByteArray ButtonFixture::copy(TMemProxy &proxy)
{
    QByteArray record;
    QDataStream stream(&record, QIODevice::WriteOnly);
    proxy.copyParameters(stream);
    return record;
}

void ButtonFixture::paste(TMemProxy &proxy, const QByteArray &record)
{
    QDataStream stream(record);
    proxy.pasteParameters(stream);
}

QColor ButtonFixture::cellColour(int row, int column)
{
    // Components must stay within 255, so row 5 and column 2 are the last usable.
    return {50 * row, 100 * column, 255};
}

QPixmap ButtonFixture::strip(int rows, int columns)
{
    const auto [width, height] = std::pair(kFrameSize.width(), kFrameSize.height());
    QPixmap image(width * columns, height * rows);
    QPainter painter(&image);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            painter.fillRect(column * width, row * height, width, height, cellColour(row, column));
    }
    return image;
}

QColor ButtonFixture::shownColour(QWidget &widget)
{
    return widget.grab().toImage().pixelColor(2, 2);
}

int ButtonFixture::shownRow(QWidget &widget)
{
    const QColor shown = shownColour(widget);
    // Red 100 gives 100 / 50 = row 2; the comparison then rejects other columns and in-between
    // reds such as 120.
    const int row = shown.red() / cellColour(1, 0).red();
    return shown == cellColour(row, 0) ? row : -1;
}

int ButtonFixture::ink(QWidget &field, int height)
{
    field.resize(40, height);
    const QImage image = field.grab().toImage();
    int sum = 0;
    for (int y = 0; y < height; ++y) {
        // The top left pixel serves as the background, so it must be free of text.
        for (int x = 0; x < image.width(); ++x)
            sum += qAbs(qGray(image.pixel(x, y)) - qGray(image.pixel(0, 0)));
    }
    return sum;
}
