/*
 * Builds the window's widgets in the constructor and ties them to console data once an API is
 * bound. Two stacks side by side hold two pages each, and one display mode picks the page in both,
 * so pages, buttons and `DisplayMode` values must keep the same order. `bindTo` adds what needs
 * the API: a slot form in each placeholder and a patch for each two-track and mix row kept in the
 * members. When the pair mode changes, the patches fetch their popups' texts again.
 */
#include "addons/outputportAtt/OutputPortAtt.h"

#include "addons/common/FormHelpers.h"
#include "addons/outputportAtt/CPortPatch.h"
#include "addons/outputportAtt/Layout.h"
#include "addons/outputportAtt/SlotAtt.h"
#include "artwork/theme/Theme.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/TNameObserver.h"
#include "widgets/controls/CPopup.h"

#include <QLabel>
#include <QStackedWidget>

namespace {

constexpr int kSlots = 4;
constexpr int kPanelPitch = 232;
/// The row of two-track output 3L, whose popup stands a pixel higher than its neighbours.
constexpr int kRaisedPopupRow = 4;

QWidget *addPage(QStackedWidget *stack, const QString &name)
{
    // `addWidget` appends, so the output page, added first, gets index 0 in its stack and the slot
    // page index 1.
    auto *page = new CPanel(stack, name);
    stack->addWidget(page);
    return page;
}

QList<PortRow> addBlock(QWidget *panel, const Layout::Block &block)
{
    // Object names join prefix, row name and column, as in `d2TrOut1LPatch`. Ports count on from
    // the block's first: mix row 23 gets 0x09 + 23 = 0x20, just below the first matrix port, 0x21.
    QList<PortRow> rows;
    for (int row = 0; row < block.rows; ++row) {
        const QString prefix = block.prefix + block.rowName(row);
        rows.append(addPortRow(panel, block, row,
                               {.patch = prefix + "Patch",
                                .name = prefix + "ChName",
                                .phase = prefix + "Phase",
                                .level = prefix + "AttLevel"}));
        rows.last().setPort(block.firstPort + row);
    }
    return rows;
}

/// For outputs that always carry the same bus.
void showBusNames(const QList<PortRow> &rows, const char *element)
{
    // The position in the list is the bus number, so rows must come in bus order and have a name
    // label. With both stereo blocks joined, the left row of B is bus 2.
    for (int bus = 0; bus < rows.size(); ++bus) {
        TNameObserver::CreateAndConnect(
            rows[bus].name, QString::asprintf("%02x%s/kNameShort", bus, element), false);
    }
}

} // namespace

OutputPortAtt::OutputPortAtt(QWidget *parent) : CForm(parent, "OutputPortAtt")
{
    setFixedSize(Layout::kWindowSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    addModeButtons();
    m_pageStackL = addStack("pageStackL", {0, 49, 234, 387});
    m_pageStackR = addStack("pageStackR", {234, 0, 707, 436});
    addOutputPages();
    addSlotPages();
    // Must follow `addOutputPages`, which creates the label whose text is set here.
    OutputPortAtt::languageChange();
}

void OutputPortAtt::addModeButtons()
{
    auto *frame = new CPanel(this, "modeFrame", Layout::kModeFrame, Layout::kModeBackground);
    for (const int mode : {OutputMode, SlotMode}) {
        const Layout::ModeButton &item = Layout::kModeButtons[mode];
        COnOffButton *button =
            addButton(frame, {.name = item.name, .geometry = item.geometry, .strip = item.strip});
        button->setFocusPolicy(Qt::ClickFocus);
        connect(button, &COnOffButton::clicked, this, [this, mode] { setDisplayMode(mode); });
        m_modeButtons.append(button);
    }
}

QStackedWidget *OutputPortAtt::addStack(const QString &name, const QRect &geometry)
{
    auto *stack = new QStackedWidget(this);
    stack->setObjectName(name);
    stack->setGeometry(geometry);
    setBackgroundColor(stack, Theme::kWell);
    return stack;
}

void OutputPortAtt::addOutputPages()
{
    using namespace Layout;

    auto *left = new CPanel(addPage(m_pageStackL, "outputPageL"), "frame10", {-1, 0, 234, 387});
    m_twoTrackRows =
        addBlock(new CPanel(left, "frameA", {11, 38, 224, 329}, kTwoTrackPanel.picture), kTwoTrack);
    // `y(4)` is 200 + 15 * 4 + 15 * (4 / 2) = 290, so this popup moves to 289 while the rest of
    // its row stays.
    m_twoTrackRows[kRaisedPopupRow].patch->setGeometry(
        kPatchColumn.at(kTwoTrack.y(kRaisedPopupRow) - 1));

    auto *right = new CPanel(addPage(m_pageStackR, "outputPageR"), "frameOutput", {0, 0, 707, 436});
    const auto addPanel = [right](const char *name, int column, const Panel &panel) {
        return new CPanel(right, name, {9 + kPanelPitch * column, 12, 224, 403}, panel.picture);
    };

    CPanel *mixOuts = addPanel("frameB", 0, kMixOutPanel);
    m_mixOutLabel = addLabel(mixOuts, "mixOutLabel", kHeadingColumn.at(kMixOut.headingY()),
                             kHeadingColor, Theme::kWell);
    m_mixOutLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_mixOutRows = addBlock(mixOuts, kMixOut);

    CPanel *buses = addPanel("frameC", 1, kBusPanel);
    showBusNames(addBlock(buses, kMatrix), "kNameMatrixModule");
    const QList<PortRow> stereoA = addBlock(buses, kStereoA);
    showBusNames(stereoA + addBlock(buses, kStereoB), "kNameStereoOutModule");
    // These two blocks have neither popups nor names, so the addresses set in `addBlock` are
    // enough and the rows need not be kept.
    addBlock(buses, kMonitor);
    addBlock(buses, kCue);

    addPanel("frameD", 2, kEmptyPanel);
}

void OutputPortAtt::addSlotPages()
{
    auto *left = new CPanel(addPage(m_pageStackL, "slotPageL"), "frame11", {0, 0, 234, 387});
    auto *right = new CPanel(addPage(m_pageStackR, "slotPageR"), "frameSlot", {0, 0, 941, 436});
    for (int slot = 0; slot < kSlots; ++slot) {
        const bool first = slot == 0;
        // Slot 1 stands in the left stack, which starts at y 49, so 49 + 38 puts it level with the
        // others at 87. Those stand at x 9, 241 and 473 of the right page.
        const QPoint position = first ? QPoint(11, 38) : QPoint(9 + kPanelPitch * (slot - 1), 87);
        m_slotPlaceholders.append(new CPanel(first ? left : right,
                                             QString("slotAttPlaceholder%1").arg(slot + 1),
                                             {position, Layout::kSlotPanel.size}));
    }
}

void OutputPortAtt::languageChange()
{
    setWindowTitle(tr("Output Port Att"));
    m_mixOutLabel->setText(tr("MIX OUT"));
}

void OutputPortAtt::bindTo(IMemAPI &api)
{
    // The slot forms set their widgets' addresses in here, so this has to run before the base
    // class binds.
    postInitialize();
    CForm::bindTo(api);
}

void OutputPortAtt::postInitialize()
{
    // The pair mode decides how the sources number the inputs. Reading it now spares the popups,
    // which are about to be filled, the notifier's first report.
    CSimpleNotifier::Create(*memAPI(), this, "00kSetupPairMode/kPairMode", 0,
                            &OutputPortAtt::reloadSources)
        ->getValue();

    setDisplayMode(OutputMode);
    for (int slot = 0; slot < kSlots; ++slot)
        createSlotAtt(m_slotPlaceholders[slot], slot);
    for (int row = 0; row < m_twoTrackRows.size(); ++row)
        new CPortPatch(this, *memAPI(), m_twoTrackRows[row], kTwoTrackPorts, row);
    for (int row = 0; row < m_mixOutRows.size(); ++row)
        new CPortPatch(this, *memAPI(), m_mixOutRows[row], kMixOutPorts, row);
}

void OutputPortAtt::reloadSources()
{
    // `findChildren` searches the whole tree by default, so it goes down into the slot forms
    // inside the placeholders too.
    for (CPortPatch *patch : findChildren<CPortPatch *>())
        patch->reloadSources();
}

SlotAtt *OutputPortAtt::createSlotAtt(QWidget *placeholder, int slotIndex)
{
    auto *slot = new SlotAtt(placeholder);
    // Qt keeps a child hidden if it is added to a parent that is already visible, until it is
    // shown explicitly.
    slot->show();
    slot->initSlot(memAPI(), slotIndex);
    return slot;
}

void OutputPortAtt::setDisplayMode(int mode)
{
    // `mode` indexes the button list below, so a value outside the enum has to stop here.
    if (mode != OutputMode && mode != SlotMode)
        return;
    for (COnOffButton *button : std::as_const(m_modeButtons))
        button->setChecked(button == m_modeButtons.at(mode));
    m_pageStackL->setCurrentIndex(mode);
    m_pageStackR->setCurrentIndex(mode);
}
