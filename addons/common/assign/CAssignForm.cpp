/*
 * Builds the window as one grid layout: a title and a section row for the inputs, the split line,
 * then the same for the outputs. addSection() makes both halves and routes their clear clicks to
 * confirmClear(), which asks the subclass's clearQuestion() before it empties a grid row.
 */
#include "addons/common/assign/CAssignForm.h"

#include "addons/common/FormHelpers.h"
#include "addons/common/assign/CAssignSection.h"
#include "artwork/theme/Theme.h"
#include "widgets/grid/CGrid.h"

#include <QGridLayout>

namespace {

constexpr int kHeight = 550;
constexpr int kMinimumWidth = 530;
constexpr int kFirstWidth = 682;
// Leaves 1051 pixels for a section after four margins of 11, a spacing of 6 and the right gap of
// 16: room for the row head (81), the 64 input columns (928) and the clear buttons (42).
constexpr int kMaximumWidth = 1117;
constexpr int kMargin = 11;
constexpr int kSpacing = 6;

constexpr int kTopGap = 16;
constexpr int kRightGap = 16;
/// A title starts where its grid does.
constexpr int kTitleIndent = Assign::kRowHeadWidth - kSpacing;

// The page's grid. Each title is followed by the row of its section.
enum Row {
    kTop,
    kInputTitle,
    // Row 2 holds the input section, so this is 3. Likewise row 7 holds the outputs and kBottom is
    // 8.
    kAboveSplit = kInputTitle + 2,
    kSplit,
    kBelowSplit,
    kOutputTitle,
    kBottom = kOutputTitle + 2,
};
enum Column { kIndent, kBody, kRight, kColumns };

} // namespace

CAssignForm::CAssignForm(QWidget *parent, const Assign::Window &layout) : CForm(parent, layout.name)
{
    setBackgroundColor(this, Theme::kPanel);
    setMinimumSize(kMinimumWidth, kHeight);
    setMaximumSize(kMaximumWidth, kHeight);
    resize(kFirstWidth, kHeight);

    auto *page = new CPanel(this, "page");
    fillWith(this, page, kMargin)->setObjectName(objectName() + "Layout");

    auto *grid = new QGridLayout(page);
    grid->setObjectName("pageLayout");
    grid->setContentsMargins(QMargins() + kMargin);
    grid->setSpacing(kSpacing);
    // 75 here and the spacing of 6 put the title at 81, the width of the row head.
    grid->setColumnMinimumWidth(kIndent, kTitleIndent);
    grid->setColumnStretch(kBody, 1);
    grid->setColumnMinimumWidth(kRight, kRightGap);
    grid->setRowMinimumHeight(kTop, kTopGap);
    grid->setRowMinimumHeight(kAboveSplit, layout.gapAboveSplit);
    grid->setRowMinimumHeight(kBelowSplit, layout.gapBelowSplit);
    grid->setRowStretch(kBottom, 1);

    auto *split = new CPanel(page, layout.split, {}, Assign::kSplitPicture);
    split->setFixedHeight(Assign::kSplitSize.height());
    grid->addWidget(split, kSplit, kIndent, 1, kColumns);

    m_inputs = addSection(grid, kInputTitle, layout.inputs, layout.ball);
    m_outputs = addSection(grid, kOutputTitle, layout.outputs, layout.ball);
}

CAssignSection *CAssignForm::addSection(QGridLayout *grid, int titleRow,
                                        const Assign::Section &layout, const QString &ball)
{
    QWidget *page = grid->parentWidget();
    auto *title = new CPanel(page, layout.title.name, {}, layout.title.picture);
    title->setFixedSize(layout.titleSize());
    grid->addWidget(title, titleRow, kBody, Qt::AlignLeft);

    auto *row = new QHBoxLayout;
    // kRight serves as a span of two columns, so the section stops short of the right gap.
    grid->addLayout(row, titleRow + 1, kIndent, 1, kRight);
    auto *section = new CAssignSection(page, row, layout, ball);
    connect(section, &CAssignSection::clearClicked, this,
            [this, section](int clicked) { confirmClear(*section, clicked); });
    return section;
}

void CAssignForm::confirmClear(const CAssignSection &section, int row)
{
    // Rows count from 0: with a firstGroup of 1, row 2 is asked about as group 3.
    if (askYesNo(this, tr("CONFIRMATION"), clearQuestion(section.layout().firstGroup + row)))
        section.grid()->clearRow(row);
}
