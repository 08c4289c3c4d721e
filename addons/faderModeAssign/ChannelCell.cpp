/*
 * Turns the number picked in a cell's popup into what the cell shows. The popup is tied to one DCA
 * assignment by its address. Each raw selection goes to selectChannel, where entryFor splits the
 * number into block, kind and channel, and the result sets the colours, the label and the name
 * observer's target. pruneList trims the list each time the popup reports a new one, so the
 * trimming also holds after a change of pair mode has rebuilt it.
 */
#include "addons/faderModeAssign/ChannelCell.h"

#include "addons/common/FormHelpers.h"
#include "addons/faderModeAssign/Colors.h"
#include "addons/faderModeAssign/Layout.h"
#include "artwork/theme/Fonts.h"
#include "artwork/theme/Theme.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/IMemAPI.h"
#include "memapi/TNameObserver.h"
#include "widgets/controls/CPopup.h"

#include <QLabel>

#include <algorithm>

namespace {

// The list has two entries that are no channel, and then four blocks of the same channels.
constexpr int kChannelTable = 29;
constexpr int kStay = 0;
constexpr int kNone = 1;
constexpr int kFirstChannel = 2;
constexpr int kBlocks = 4;
constexpr int kBlockSize = 106;
constexpr int kBlockWithNames = 1;
constexpr int kMonitorOffset = 104;
constexpr int kCueOffset = 105;
// Group sizes as they are after pruneList: 2 + 106 + 3 * 104 = 420 entries, where the full list
// has 2 + 4 * 106 = 426.
constexpr char kListGroups[] = "2;48;16;16;16;10;48;16;16;16;8;48;16;16;16;8;48;16;16;16;8";

/// A kind of entry: its label shows a channel's name from `nameElement`, or else `text`.
struct Kind
{
    int firstOffset = 0;
    const char *nameElement = nullptr;
    const char *text = "";
    QColor labelColor = Colors::kPlain;
    QColor buttonColor = Colors::kPlain;
};

// Must stay sorted by firstOffset and start at 0, because entryFor searches it by bisection and
// steps back one from the hit.
constexpr Kind kKinds[] = {
    {.firstOffset = 0,
     .nameElement = "kNameInputChannel",
     .labelColor = Colors::kInputName,
     .buttonColor = Colors::kInput},
    {.firstOffset = 64,
     .nameElement = "kNameMixModule",
     .labelColor = Colors::kBusName,
     .buttonColor = Colors::kBus},
    {.firstOffset = 88,
     .nameElement = "kNameMatrixModule",
     .labelColor = Colors::kBusName,
     .buttonColor = Colors::kBus},
    {.firstOffset = 96, .nameElement = "kDCAName", .labelColor = Colors::kDcaName},
    {.firstOffset = kMonitorOffset, .text = "MONI"},
    {.firstOffset = kCueOffset, .text = "CUE"},
};

struct Entry
{
    Kind kind;
    int channel = 0;
    bool showsLabel = true;
};

// Value 200 is 198 past the first channel: block 1, offset 92. The last kind that starts at or
// before 92 is the matrix at 88, so this is matrix channel 4, with its label shown.
Entry entryFor(int value)
{
    if (value < kFirstChannel)
        return {.kind = {.buttonColor = value == kStay ? Colors::kStay : Colors::kPlain}};

    // The cap counts numbers past the end on from the last block, so 426 gets offset 106 and falls
    // to CUE.
    const int block = std::min((value - kFirstChannel) / kBlockSize, kBlocks - 1);
    const int offset = value - kFirstChannel - block * kBlockSize;
    const Kind &kind = *std::prev(std::ranges::upper_bound(kKinds, offset, {}, &Kind::firstOffset));
    return {
        .kind = kind, .channel = offset - kind.firstOffset, .showsLabel = block == kBlockWithNames};
}

/// Only the first block offers monitor and cue.
void pruneList(CPopup *popup)
{
    // Goes from the back, so that a removal cannot shift a range still to be removed.
    for (int block = kBlocks - 1; block > 0; --block) {
        const int first = kFirstChannel + block * kBlockSize;
        popup->removeMenuRange(first + kMonitorOffset, first + kCueOffset);
    }
    popup->setGroupOverride(kListGroups);
}

} // namespace

ChannelCell::ChannelCell(QWidget *parent, const QPoint &position, int bank, int fader)
    : CPanel(parent, "baseFrame", {position, Layout::kFirstCell.size()}, Layout::kCellPicture),
      m_popup(new CPopup(this)), m_label(new QLabel(this)),
      m_nameObserver(TNameObserver::CreateAndConnect(m_label, {}, false))
{
    setFont(Theme::namedFont(Theme::kDotFont1));

    m_popup->setObjectName("busPopup");
    m_popup->setGeometry(Layout::kCellPopup);
    setBackgroundColor(m_popup, Layout::kPopupGround);
    m_popup->setButtonTextColor(Colors::kPlain);
    m_popup->setColumnsCount(16);
    m_popup->setLabelSize({55, 16});
    m_popup->setTableId(kChannelTable);
    // Bank 2, fader 4 gives 02kSetupDCAAssign/kDCAAssign5: the bank counts from 0 in hex, the
    // fader from 1.
    m_popup->setNamedAddress(
        QString::asprintf("%02XkSetupDCAAssign/kDCAAssign%d", bank, fader + 1));
    connect(m_popup, &CPopup::dynamicListCreated, this, &pruneList);
    connect(m_popup, qOverload<int>(&CPopup::rawSelectionChanged), this,
            &ChannelCell::selectChannel);

    // The pair mode decides how the list numbers the inputs.
    auto *pairMode = new CSimpleNotifier(m_popup);
    pairMode->setNamedAddress("00kSetupPairMode/kPairMode");
    connect(pairMode, &CSimpleNotifier::valueChanged, m_popup, &CPopup::forceDynamicListRecreation);

    m_label->setObjectName("chLabel");
    m_label->setGeometry(Layout::kCellLabel);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    setBackgroundColor(m_label, Theme::kField);
}

void ChannelCell::clear()
{
    // Entry 1 takes the channel away, which is not the same as the stay entry at 0.
    m_popup->setSelection(kNone);
}

void ChannelCell::selectChannel(int value)
{
    const Entry entry = entryFor(value);
    m_popup->setButtonTextColor(entry.kind.buttonColor);
    setTextColor(m_label, entry.kind.labelColor);
    m_label->setVisible(entry.showsLabel);
    // Entries with a name element get their text from the observer instead.
    if (!entry.kind.nameElement)
        m_label->setText(entry.kind.text);
    showName(entry.kind.nameElement, entry.channel);
}

/// Without an element no name reaches the label.
void ChannelCell::showName(const char *element, int channel)
{
    m_nameObserver->setNamedAddress(element ? QString("FE%1/kNameShort").arg(element) : QString());
    // The address names only the element. The channel within it is given here, once the address is
    // set.
    if (m_popup->memAPI)
        m_popup->memAPI->MAPI_bindProxy(m_nameObserver, channel);
}
