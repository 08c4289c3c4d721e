/*
 * Builds a patch window from its WindowInfo and keeps its grids, their shared row header and the
 * console's parameters in step. The constructor creates the buttons and one CPatchEditor per grid;
 * bindTo() then connects them to the model. From there on signals drive the window: a cursor move
 * highlights its row, scrolling one grid scrolls the rest, and a proposed change goes through
 * PatchChange, which decides whether the user is asked. The focus follows the mouse only once
 * setServices() has supplied the services.
 */
#include "addons/common/patch/CPatchForm.h"

#include "addons/common/FormHelpers.h"
#include "addons/common/libHelper.h"
#include "addons/common/patch/CPatchEditor.h"
#include "addons/common/patch/Destinations.h"
#include "addons/common/patch/PatchRowHeader.h"
#include "artwork/theme/Theme.h"
#include "interfaces/IClientServices.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/IMemAPI.h"
#include "utilities/ImageSource.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/grid/CGrid.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace Patch {
namespace {

constexpr QSize kFirstSize{685, 521};
constexpr int kMargin = 11;
constexpr int kSpacing = 6;
constexpr int kAboveButtons = 12;
constexpr int kBelowButtons = 10;
constexpr int kAfterButtons = 12;
constexpr int kBeforeQvk = 190;
constexpr int kBetweenGrids = 10;

// The value of kPairMode for which the row header gets its vertical labels; any other value
// selects the other labelling.
constexpr int kVerticalPairs = 1;

void addPushButton(QWidget *parent, const SetupButton &info)
{
    COnOffButton *button =
        addButton(parent, {.name = info.name, .geometry = info.geometry(), .strip = info.strip});
    button->setCheckable(false);
    // A click then leaves the keyboard focus where it was, so the keys go on acting on the grid.
    button->setFocusPolicy(Qt::NoFocus);
    button->setOnStateTrigger(COnOffButton::buttonRelease);
}

} // namespace

CPatchForm::CPatchForm(const WindowInfo &info)
    : CForm(nullptr, info.name), m_info(info), m_rowHeader(new PatchRowHeader(this, info.rows))
{
    setBackgroundColor(this, Theme::kWindow);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(objectName() + "Layout");
    layout->setContentsMargins(QMargins() + kMargin);
    layout->setSpacing(kSpacing);
    layout->addSpacing(kAboveButtons);
    layout->addLayout(createTopRow());
    layout->addSpacing(kBelowButtons);
    layout->addWidget(createPatchSite(), 1);

    // grid() reads the first entry of m_editors, so this has to follow createPatchSite(). Focus
    // given to the form is passed on to that grid.
    setFocusProxy(grid());
    languageChange();
    resize(kFirstSize);
}

QLayout *CPatchForm::createTopRow()
{
    auto *row = new QHBoxLayout;
    if (m_info.qvk.name) {
        row->addSpacing(kBeforeQvk);
        row->addWidget(createQvkGroup());
    }
    row->addStretch();
    row->addWidget(createSetupGroup());
    row->addSpacing(kAfterButtons);
    return row;
}

QWidget *CPatchForm::createSetupGroup()
{
    const SetupInfo &setup = m_info.setup;
    auto *group = new CPanel(this, "setupGroup", {}, setup.background.name);
    group->setFixedSize(setup.background.size);
    for (const SetupButton &button : setup.buttons)
        addPushButton(group, button);
    // Placed from the right end of the background: on the default card, 73 pixels wide, its left
    // is 73 - 73 + 11 = 11. setServices() finds the button again by its name.
    addPushButton(group, libraryButton(setup));
    return group;
}

QWidget *CPatchForm::createQvkGroup()
{
    auto *group = new CPanel(this, "qvkGroup");
    group->setFixedSize(kQvkGroupSize);
    auto *display = new StateDisplayWidget(group);
    display->setObjectName(m_info.qvk.name);
    display->setGeometry(kQvkDisplay);
    display->setCombinedImage(ImageSource::pixmap(m_info.qvk.strip));
    display->setnSubImages(2);
    display->setNamedAddress("00kSetupQVKOn/kQVKOn");
    return group;
}

QWidget *CPatchForm::createPatchSite()
{
    auto *site = new CPanel(this, "patchSite");
    auto *layout = new QHBoxLayout(site);
    layout->setContentsMargins({});
    layout->setSpacing(kBetweenGrids);
    // A window wider or taller than its grids keeps them where they begin.
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (const GridInfo &info : m_info.grids)
        layout->addWidget(createEditor(site, info));
    return site;
}

QWidget *CPatchForm::createEditor(QWidget *site, const GridInfo &info)
{
    // The list is still empty for the first grid alone, which therefore gets the row header.
    // Appending the editor before this test would leave the window without one.
    auto *editor = new CPatchEditor(site, info, m_info.rows.count,
                                    m_editors.isEmpty() ? m_rowHeader : nullptr);
    m_editors.append(editor);
    editor->grid()->installEventFilter(this);
    connect(editor->grid(), &CGrid::cursorMoved, this,
            [this](int /*column*/, int row) { m_rowHeader->highlight(row); });
    // The handler runs inside the grid's signal, so the user's answer is known before the grid
    // carries on with the change.
    connect(editor->grid(), &CGrid::aboutToChangeValue, this,
            [this, editor](CGrid *, int row, int column, int value) {
                confirmPatch(*editor, {.row = row, .column = column, .value = value});
            });
    connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this, &CPatchForm::scrollAllTo);
    return editor;
}

void CPatchForm::setServices(IClientServices *services)
{
    // Kept for activeWindowAround(), which treats null as no active window.
    m_services = services;
    NSLibraryCommon::createLibHelper(this, services,
                                     findChild<COnOffButton *>(libraryButton(m_info.setup).name),
                                     m_info.libraryPage);
}

CGrid *CPatchForm::grid(int index) const
{
    return m_editors.at(index)->grid();
}

void CPatchForm::languageChange()
{
    // The window's name doubles as the translation context of its caption.
    setWindowTitle(QCoreApplication::translate(m_info.name, m_info.caption));
}

void CPatchForm::bindTo(IMemAPI &api)
{
    if (m_info.rows.side == Side::Input) {
        CSimpleNotifier::Create(api, this, "00kSetupPairMode/kPairMode",
                                CSimpleNotifier::kBindLater, &CPatchForm::onVerticalPairModeChange);
    }
    CSimpleNotifier::Create(api, this, "00kNumActiveFx/kActiveFx", CSimpleNotifier::kBindLater,
                            &CPatchForm::slotUpdateEffectNums);
    CForm::bindTo(api);

    // Destination columns can be appended only to a bound grid, hence after CForm::bindTo(). Grids
    // of sources are skipped, since their ports have no destination parameters to resolve.
    for (const CPatchEditor *editor : std::as_const(m_editors)) {
        if (editor->info().hasDestinations())
            appendDestinationBlocks(*editor->grid(), api, editor->info().columns, m_info.rows.side);
    }
}

// Each early return leaves the proposed change to go ahead; only a declined question cancels it.
void CPatchForm::confirmPatch(const CPatchEditor &editor, const PatchChange::Proposal &proposal)
{
    if (!memAPI())
        return;
    const CPatchEditor &last = *m_editors.constLast();
    // Beside an insert's way out, the last grid is its way back in, so this value is the source
    // the insert returns from. In a window with one grid of sources it is the source about to be
    // replaced. A last grid of destinations holds no source per row, which gives 0.
    const int rowSource = last.info().hasDestinations() ? 0 : last.grid()->getValue(proposal.row);
    const PatchChange change(*memAPI(), editor.info(), proposal, rowSource);
    if (!change.needsConfirmation())
        return;

    // The window may close while the question is open.
    const QPointer asking = editor.grid();
    const bool confirmed = askYesNo(parentWidget(), tr("Confirmation"), change.question());
    // If the grid is gone, the form and `editor` may be gone too, so no member is used after the
    // question until this test has passed.
    if (!asking)
        return;
    asking->setChangeOperationCancelled(!confirmed);
    asking->setFocus();
}

void CPatchForm::clearSelectedHeader()
{
    m_rowHeader->highlight(PatchRowHeader::kNoRow);
}

void CPatchForm::scrollAllTo(int y)
{
    // The ranges can differ: a grid that stops short must not pull the other one back.
    if (m_scrolling)
        return;
    // Say the bars end at 300 and 200. Moving the first to 300 stops the second at 200, whose own
    // signal would call back with 200; the flag drops that call. It is reset on leaving the scope.
    const QScopedValueRollback scrolling(m_scrolling, true);
    for (const CPatchEditor *editor : std::as_const(m_editors))
        editor->verticalScrollBar()->setValue(y);
}

void CPatchForm::onVerticalPairModeChange(int mode)
{
    if (memAPI())
        m_rowHeader->relabelRowHeader(*memAPI(), mode == kVerticalPairs);
}

void CPatchForm::slotUpdateEffectNums(int activeEffects)
{
    // maskUnusedProcessors() computes widths from this number. With 3 effects it shades (8 - 3) *
    // 2 = 10 effect columns and 3 equalisers; with -1 it would shade 18 columns of a block of 16
    // and spill into its neighbour.
    if (activeEffects < 0 || activeEffects > kEffectUnits)
        return;
    for (CPatchEditor *editor : std::as_const(m_editors))
        editor->maskUnusedProcessors(activeEffects);
}

// Returns the active editor window if this form lies inside it, otherwise null. Null also results
// when no widget of the application has the focus.
QWidget *CPatchForm::activeWindowAround() const
{
    QWidget *active = nullptr;
    if (!QApplication::focusWidget() || !m_services || FAILED(m_services->activeEditor(&active)))
        return nullptr;
    return active && active != this && active->isAncestorOf(this) ? active : nullptr;
}

// The keys act on the grid under the mouse, but never take the focus from another window.
bool CPatchForm::eventFilter(QObject *watched, QEvent *event)
{
    const bool entering = event->type() == QEvent::Enter;
    if (entering || event->type() == QEvent::Leave) {
        // Entering a grid focuses it, and leaving hands the focus back to the surrounding window.
        // The cast holds because createEditor() installs this filter on grids, which are widgets.
        // The event itself is still passed on to the base class.
        if (QWidget *active = activeWindowAround())
            (entering ? static_cast<QWidget *>(watched) : active)->setFocus();
    }
    return CForm::eventFilter(watched, event);
}

} // namespace Patch
