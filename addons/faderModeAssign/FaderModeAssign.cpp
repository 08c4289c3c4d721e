/*
 * Builds the fader mode window and clears its assignments. The constructor adds the buttons,
 * selectors and cells, and each selector and cell is bound to its parameter by address. Clearing
 * goes from a slot through a question to clearBank, which finds a bank's widgets by their position
 * in m_cells and m_bankPopups. Both lists must therefore be filled bank by bank.
 */
#include "addons/faderModeAssign/FaderModeAssign.h"

#include "addons/common/FormHelpers.h"
#include "addons/faderModeAssign/ChannelCell.h"
#include "addons/faderModeAssign/Colors.h"
#include "addons/faderModeAssign/ComponentLayout.h"
#include "addons/faderModeAssign/Layout.h"
#include "artwork/theme/Fonts.h"
#include "widgets/controls/CPopup.h"

using namespace Layout;

namespace {

constexpr int kStay = 0;
constexpr int kPopupsPerBank = std::size(kBankSelectors);

} // namespace

FaderModeAssign::FaderModeAssign(QWidget *parent) : CForm(parent, "FaderModeAssign")
{
    setFixedSize(kWindowSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setPicture(kBackground);
    setFont(Theme::namedFont(Theme::kDotFont3));

    addClearButtons();
    for (int bank = 0; bank < kBanks; ++bank) {
        for (const Selector &selector : kBankSelectors) {
            CPopup *popup = addSelector(selector, bank, Colors::kStay);
            popup->setObjectName(selector.name + QString::number(bank + 1));
            m_bankPopups.append(popup);
        }
    }
    for (const Selector &selector : kStereoSelectors) {
        // Bank 0 leaves the place and the address prefix unshifted. These popups stay out of
        // m_bankPopups, so clearing passes them by.
        CPopup *popup = addSelector(selector, 0, Colors::kBus);
        popup->setObjectName(selector.name);
        popup->setFont(Theme::namedFont(Theme::kDotFont1));
    }
    addCells();
    // Needs the selectors to exist, as it gives them their labels. The class is named because a
    // virtual call in a constructor would not reach a derived class anyway.
    FaderModeAssign::languageChange();
}

void FaderModeAssign::addClearButtons()
{
    COnOffButton *all =
        addButton(this, {.name = "clearAllBtn", .geometry = kClearAll, .strip = kClearAllStrip});
    all->setCheckable(false);
    all->setOnStateTrigger(COnOffButton::buttonRelease);
    connect(all, &COnOffButton::clicked, this, &FaderModeAssign::slotClearAll);

    auto *group = new CPanel(this, "clearBankGroup", kClearGroup, kClearGroupPicture);
    for (int bank = 0; bank < kBanks; ++bank) {
        // Placed inside the group: the button of bank 5 starts at 5 * 42 = 210 and ends with the
        // group's height of 225.
        COnOffButton *button =
            addButton(group, {.name = QString("clearBank%1Btn").arg(bankLetter(bank)),
                              .geometry = inBank(kClearBank, bank),
                              .strip = kClearBankStrip});
        button->setCheckable(false);
        connect(button, &COnOffButton::clicked, this, [this, bank] { slotClearBank(bank); });
    }
}

CPopup *FaderModeAssign::addSelector(const Selector &selector, int bank, const QColor &firstColor)
{
    auto *popup = new CPopup(this);
    popup->setGeometry(inBank(selector.geometry, bank));
    setBackgroundColor(popup, kPopupGround);
    popup->setButtonTextColor(Colors::kPlain);
    popup->setColumnsCount(selector.columns);
    if (selector.labelSize.isValid())
        popup->setLabelSize(selector.labelSize);
    popup->setGroupOverride(selector.groups);
    // For bank 2 the input selector gets 02kSetupDCAAssign/kInputChAssign.
    popup->setNamedAddress(QString::asprintf("%02X%s", bank, selector.parameter));
    connect(popup, qOverload<int>(&CPopup::selectionChanged), this, [popup, firstColor](int index) {
        popup->setButtonTextColor(index == 0 ? firstColor : Colors::kPlain);
    });
    // The labels are kept untranslated, so that languageChange can translate them afresh.
    m_selectors.append({.popup = popup, .labels = selector.labels});
    return popup;
}

void FaderModeAssign::addCells()
{
    QWidget *group = ComponentLayout(this).createGroup();
    group->setObjectName("cellGroup");
    m_cells = group->findChildren<ChannelCell *>();
}

void FaderModeAssign::languageChange()
{
    setWindowTitle(tr("Fader Mode Assign"));
    for (const LabelledPopup &selector : std::as_const(m_selectors))
        selector.popup->setLabels(tr(selector.labels));
}

void FaderModeAssign::slotClearAll()
{
    if (!askYesNo(this, tr("Confirmation"), tr("Clear All Assignments?")))
        return;
    // Calls clearBank and not slotClearBank, which would ask again for each bank.
    for (int bank = 0; bank < kBanks; ++bank)
        clearBank(bank);
}

void FaderModeAssign::slotClearBank(int bank)
{
    if (askYesNo(this, tr("Confirmation"), tr("Clear Bank-%1 Assigns?").arg(bankLetter(bank))))
        clearBank(bank);
}

void FaderModeAssign::clearBank(int bank)
{
    // The number can come in through a public slot, and below it becomes a list index.
    if (bank < 0 || bank >= kBanks)
        return;
    // Bank 2 has cells 16 to 23 and popups 6 to 8. The cells go to no channel, the popups to their
    // first entry.
    for (int fader = 0; fader < kFaders; ++fader)
        m_cells[bank * kFaders + fader]->clear();
    for (int popup = 0; popup < kPopupsPerBank; ++popup)
        m_bankPopups[bank * kPopupsPerBank + popup]->setSelection(kStay);
}
