/*
 * Fills the header beside a patch grid with rows, each a frame that holds a label and a name
 * editor. createWidget makes one row per call and stores its label in m_labels, which
 * relabelRowHeader and highlight later index by row. Output rows get a fixed text from
 * patchRowLabel at once, while input rows stay blank until relabelRowHeader reads their texts from
 * the model.
 */
#include "addons/common/patch/PatchRowHeader.h"

#include "addons/common/FormHelpers.h"
#include "artwork/theme/Theme.h"
#include "memapi/IMemAPI.h"
#include "memapi/TNameObserver.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CNameEditor.h"

#include <QFrame>
#include <QStringList>

#include <utility>

namespace Patch {
namespace {

constexpr QColor kInputLabelText{167, 207, 211};
constexpr QColor kBusLabelText{255, 150, 0};
constexpr QColor kOtherLabelText{255, 255, 255};
constexpr QColor kHighlightText{51, 102, 214};
constexpr QColor kHighlightGround{204, 204, 204};
constexpr QColor kInputNameText{0, 255, 0};
constexpr QColor kBusNameText{255, 165, 165};

constexpr int kMixes = 24;
constexpr int kMatrices = 8;

struct NameBlock
{
    Side side;
    const char *element;
    int channels;
};

// The order within a side matters, since nameAddress counts rows through these blocks: output rows
// 0 to 23 are mixes, 24 to 31 matrices and 32 to 35 stereo outs, which together make kBusRows.
constexpr NameBlock kNameBlocks[] = {
    {.side = Side::Input, .element = "kNameInputChannel", .channels = 64},
    {.side = Side::Output, .element = "kNameMixModule", .channels = kMixes},
    {.side = Side::Output, .element = "kNameMatrixModule", .channels = kMatrices},
    {.side = Side::Output, .element = "kNameStereoOutModule", .channels = 4},
};

/// Empty for a row without a name.
QString nameAddress(Side side, int row)
{
    for (const NameBlock &block : kNameBlocks) {
        if (block.side != side)
            continue;
        // Here the row is relative to the block: output row 26 skips the 24 mixes and gives
        // "02kNameMatrixModule/kNameShort". The number is hexadecimal, so input row 10 becomes 0a.
        if (row < block.channels)
            return QString::asprintf("%02x%s/kNameShort", row, block.element);
        row -= block.channels;
    }
    return {};
}

void addNameEditor(QWidget *frame, Side side, int row)
{
    auto *editor = new CNameEditor(frame, "nameEditor");
    editor->setGeometry(kRowName);
    editor->setFrame(false);
    editor->setMaxLength(TNameObserver::kShortNameLength);
    editor->setAlignment(Qt::AlignCenter);
    editor->setFocusPolicy(Qt::ClickFocus);
    editor->setDragEnabled(side == Side::Output);

    if (const QString address = nameAddress(side, row); address.isEmpty())
        editor->setReadOnly(true);
    else
        TNameObserver::CreateAndConnect(editor, address, false);
}

} // namespace

QString patchRowLabel(int row)
{
    static const QStringList others{"ST AL",     "ST AR",     "ST BL",     "ST BR",
                                    "MONITOR L", "MONITOR R", "MONITOR C", "TALKBACK",
                                    "OSC",       "CUE L",     "CUE R"};
    // The number is padded to two characters, so row 0 reads "MIX 1" and row 23 "MIX24".
    if (row < kMixes)
        return QString("MIX%1").arg(row + 1, 2);
    if (row < kMixes + kMatrices)
        return QString("MTRX %1").arg(row - kMixes + 1);
    // Row 32 is the first of these and row 42 the last; beyond that the result is an empty string.
    return others.value(row - kMixes - kMatrices);
}

void PatchRowHeader::addRowColours(QPalette &palette) const
{
    palette.setColor(QPalette::Window, Theme::kWell);
    palette.setColor(QPalette::WindowText, labelText(0));
    palette.setColor(QPalette::Base, Theme::kField);
    palette.setColor(QPalette::Text, m_rows.side == Side::Input ? kInputNameText : kBusNameText);
}

PatchRowHeader::PatchRowHeader(QWidget *parent, const RowsInfo &rows)
    : CGridLayout(parent, {0, -rows.overhang}, 0, rows.count, 1, kRowSpacing, kRowSpacing, true,
                  {kRowFrameLeft, rows.overhang}),
      m_rows(rows)
{}

QWidget *PatchRowHeader::createWidget(QWidget *group, QPoint *position, int number, int)
{
    const int row = number - 1;
    auto *frame = new QFrame(group);
    frame->setObjectName(m_rows.side == Side::Input ? "baseFrameIn" : "baseFrameOut");
    frame->setGeometry({*position, kRowFrameSize});
    // The header's own ground has a role of its own, which the rows would inherit.
    frame->setBackgroundRole(QPalette::Window);

    auto *label = new CLabelDisplay(frame, "chDisplay");
    label->setGeometry(kRowLabel);
    if (m_rows.side == Side::Output)
        label->setText(patchRowLabel(row));
    label->setAutoFillBackground(true);
    // The index in the list must equal the row, so rows have to be made in ascending order.
    // setRowLabelColours already looks this label up below.
    m_labels.append(label);
    // The palette from addRowColours carries the colour of row 0, so only output rows from
    // kBusRows on need colours of their own.
    if (labelText(row) != labelText(0))
        setRowLabelColours(row);
    addNameEditor(frame, m_rows.side, row);

    if (number % kRowsPerGroup == 0)
        position->ry() += kRowSpacing;
    return frame;
}

void PatchRowHeader::relabelRowHeader(IMemAPI &api, bool paired)
{
    for (int row = 0; row < m_labels.size(); ++row)
        m_labels[row]->setText(api.valueText(0, kChannelTexts, row, paired));
}

void PatchRowHeader::highlight(int row)
{
    if (row == m_highlighted)
        return;
    // The new row is stored first, so the old one no longer counts as highlighted when its colours
    // are set: going from 3 to 7, row 3 gets its normal colours and then row 7 the highlight.
    setRowLabelColours(std::exchange(m_highlighted, row));
    setRowLabelColours(row);
}

void PatchRowHeader::setRowLabelColours(int row)
{
    // Gives null for kNoRow and for a row without a label, so highlight may pass either.
    CLabelDisplay *label = m_labels.value(row);
    if (!label)
        return;
    setColors(label, row == m_highlighted ? kHighlightText : labelText(row),
              row == m_highlighted ? kHighlightGround : Theme::kWell);
}

QColor PatchRowHeader::labelText(int row) const
{
    if (m_rows.side == Side::Input)
        return kInputLabelText;
    return row < kBusRows ? kBusLabelText : kOtherLabelText;
}

} // namespace Patch
