#pragma once

#include "addons/common/patch/PatchLayout.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/host/TestHost.h"

#include <QUuid>

#include <gtest/gtest.h>

class CGrid;
class QLabel;
class QScrollArea;

/// One of the seven patch grids.
struct GridUnderTest
{
    QUuid editor;
    const Patch::WindowInfo &window;
    int index = 0;

    const Patch::GridInfo &info() const { return window.grids[size_t(index)]; }
};

extern const GridUnderTest kInput, kOutput, kDirectOut, kInputInsertOut, kInputInsertIn,
    kOutputInsertOut, kOutputInsertIn;

/// Works the patch editors in the real component, by what their headers say.
class PatchFixture : public testing::Test
{
protected:
    void open(const GridUnderTest &which);

    int get(const QString &name);
    void set(const QString &name, int value);
    void setPreferences(bool confirmAll, bool confirmSteal);
    void undo();

    QList<QLabel *> rowLabels() const;
    /// Category, ID and port as the header prints them: "SLOT IN 2 16".
    QString columnLabel(int column) const;
    /// The grid's pixel that is level with the row's label and under the column's legend.
    QPoint crossing(const QString &row, const QString &column) const;
    void click(const QString &row, const QString &column);
    QColor shownAt(QPoint pixel) const;
    bool hasBall(const QString &row, const QString &column) const;
    static QScrollArea *scrollAreaOf(QWidget *grid);

    TestHost host;
    MessageAnswers user;
    QWidget *window = nullptr;
    CGrid *grid = nullptr;

private:
    TSingleBaseAddress address(const QString &name);

    const GridUnderTest *m_which = nullptr;
};
