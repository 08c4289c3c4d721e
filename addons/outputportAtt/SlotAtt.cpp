/*
 * Shows one card slot: its number, the name of its card and a row of widgets for each output. The
 * constructor builds the form without data; `initSlot` supplies the API and the slot, and only
 * then do the rows get port addresses and patches. The card label has two writers, the card
 * notifier through `changedSlotCardID` and `updateCascadeOutName`, and the last call wins.
 */
#include "addons/outputportAtt/SlotAtt.h"

#include "addons/outputportAtt/CPortPatch.h"
#include "addons/outputportAtt/Layout.h"
#include "addons/outputportAtt/SlotCardInfo.h"
#include "artwork/theme/Fonts.h"
#include "artwork/theme/Theme.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/IMemAPI.h"

#include <QLabel>

#include <algorithm>

namespace {

constexpr QColor kSlotNameColor{204, 204, 204};

constexpr TSingleBaseAddress kCascadeMode{197, 8, 0};
constexpr TSingleBaseAddress kCascadePort{197, 7, 0};
/// Holds the port in mode 0.
constexpr TSingleBaseAddress kFirstModePort{354, 8, 0};

struct Connector
{
    int mode;
    int firstPort;
    int lastPort;
    const char *text;
};

constexpr char kRj45[] = "CAS OUT RJ-45";
constexpr char kDSub[] = "CAS OUT D-SUB";

// Both port limits are inclusive. Within a mode the ranges do not overlap, so the order of the
// rows does not matter.
constexpr Connector kConnectors[] = {
    {.mode = 0, .firstPort = 1, .lastPort = 2, .text = kRj45},
    {.mode = 0, .firstPort = 5, .lastPort = 5, .text = kDSub},
    {.mode = 0, .firstPort = 6, .lastPort = 6, .text = kRj45},
    {.mode = 1, .firstPort = 2, .lastPort = 2, .text = kRj45},
    {.mode = 1, .firstPort = 3, .lastPort = 5, .text = kDSub},
    {.mode = 2, .firstPort = 6, .lastPort = 6, .text = kDSub},
};

} // namespace

SlotAtt::SlotAtt(QWidget *parent)
    : CForm(parent, "SlotAtt"), m_slotNameLabel(addLabel(this, "slotNameLabel", Layout::kSlotName,
                                                         kSlotNameColor, Theme::kWell)),
      m_cardNameLabel(addLabel(this, "cardNameLabel", Layout::kCardName, Qt::white, Theme::kField))
{
    setFixedSize(Layout::kSlotPanel.size);
    setPicture(Layout::kSlotPanel.picture);
    m_slotNameLabel->setFont(Theme::namedFont(Theme::kBigFont));
    m_cardNameLabel->setFont(Theme::namedFont(Theme::kDotFont3));
    // The label shows the empty slot's text until a card is reported.
    changedSlotCardID(NSSlotCardInfo::kNoCard);

    for (int output = 0; output < Layout::kSlot.rows; ++output) {
        const QString number = Layout::kSlot.rowName(output);
        m_rows.append(addPortRow(this, Layout::kSlot, output,
                                 {.patch = "patch" + number,
                                  .name = "chName" + number,
                                  .phase = "phase" + number,
                                  .level = "outPortAttLevel" + number}));
    }
    SlotAtt::languageChange();
}

void SlotAtt::languageChange()
{
    setWindowTitle(tr("SlotAtt"));
    // The API pointer doubles as the sign that `initSlot` has run; before that the slot number
    // means nothing.
    m_slotNameLabel->setText(m_memAPI ? tr("SLOT %1").arg(m_slotIndex + 1) : tr("SLOT n"));
}

void SlotAtt::initSlot(IMemAPI *memAPI, int slotIndex)
{
    m_memAPI = memAPI;
    m_slotIndex = slotIndex;
    // Runs again now that the slot is known, to replace the `SLOT n` set in the constructor.
    languageChange();
    CSimpleNotifier::Create(*memAPI, this,
                            QString::asprintf("%02xkBackupDIOSlot/kSlotCardID", slotIndex), 0,
                            &SlotAtt::changedSlotCardID);

    for (int output = 0; output < Layout::kSlot.rows; ++output) {
        // Slots follow one another without gaps: output 0 of slot index 1 is 0x29 + 16 = 0x39, and
        // output 15 of index 3 is 0x68, just below the two-track ports.
        m_rows[output].setPort(Layout::kSlot.firstPort + Layout::kSlot.rows * slotIndex + output);
        new CPortPatch(this, *memAPI, m_rows[output], kSlotPorts, slotIndex, output);
    }
}

void SlotAtt::changedSlotCardID(int cardID)
{
    m_cardNameLabel->setText(NSSlotCardInfo::cardInfo(cardID)->name());
}

void SlotAtt::updateCascadeOutName()
{
    if (!m_memAPI)
        return;
    const int mode = m_memAPI->readValue(kCascadeMode);
    // Mode 0 keeps its port in a parameter of its own, so the mode must be read first.
    const int port = m_memAPI->readValue(mode == 0 ? kFirstModePort : kCascadePort);
    const auto *connector = std::ranges::find_if(kConnectors, [=](const Connector &candidate) {
        return candidate.mode == mode && port >= candidate.firstPort && port <= candidate.lastPort;
    });
    // Mode 1 with port 4 falls in 3 to 5 and shows the D-SUB text; mode 0 with port 3 matches no
    // row and shows the empty slot's text.
    if (connector == std::end(kConnectors))
        changedSlotCardID(NSSlotCardInfo::kNoCard);
    else
        m_cardNameLabel->setText(connector->text);
}
